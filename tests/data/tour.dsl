(Proc nothing (Skip))
(Proc step (Assign (x) (I_Times (I_Plus (Variable x) (Number 1)) (Function f [(Neg (Variable y)), (Function c [])]))))
(Proc main (Comp (While (B_Or (B_Lt (Variable x) (Number 3)) (B_Gt (Variable x) (Number 9))) (If (B_Neq (Variable y) (Number 0)) (Call step) (Call nothing))) (Assert (B_Then (B_And (B_Le (I_Div (Variable x) (Number 2)) (Number 4)) (B_Not (B_Ge (Variable z) (Number 5)))) (B_Eq (I_Mod (Variable x) (Number 6)) (I_Minus (Variable y) (Number 7)))))))
