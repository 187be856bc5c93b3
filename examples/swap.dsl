(Proc swap (Comp (Assign (t) (Variable a)) (Comp (Assign (a) (Variable b)) (Assign (b) (Variable t)))))
(Proc order (If (B_Gt (Variable a) (Variable b)) (Call swap) (Skip)))
(Proc main (Comp (Call order) (Assert (B_Le (Variable a) (Variable b)))))
