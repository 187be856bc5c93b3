(Proc absolute (Comp (If (B_Lt (Variable x) (Neg (Number 1))) (Assign (x) (Neg (Variable x))) (Skip)) (Assert (B_Ge (Variable x) (Number 0)))))
