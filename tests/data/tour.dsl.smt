; * n/a
; * unspool
; *      - unspool
; * Realizado por:
; *      - The unspool developers      - n/a
; * Professores Orientadores:
; *      - n/a                         - n/a
; *      - n/a                         - n/a
; * Em conformidade com o standard SMT-LIB v2.0
; *      - \url{https://smt-lib.org/}

; * Options:
(set-option :print-success true)

; * Declarations:
(declare-const x0 Int)
(declare-const y0 Int)
(declare-const x1 Int)
(declare-fun f ( Int  Int ) Int)
(declare-fun c () Int)
(declare-const x2 Int)
(declare-const x3 Int)
(declare-const z0 Int)

; * Assertions:
; *     set(C) -> set(P) === not_set(C) or set(P)
; *     is there a not (set(C)->set(P))? not(not_set(C) or set(P)) === set(C) and not_set(P)
(assert (and ; set(C), the Codification of the Program
     (and 
         (or  (not  (and  (and  true  (or  (<  x0 3 ) (>  x0 9 ))) (not  (=  y0 0 )) ))  (=  x1  (*  (+  x0 1 )  (f  (- 0  y0 )  c ) ) ))
     (and 
         (or  (not  (and  (and  true  (or  (<  x0 3 ) (>  x0 9 ))) (not  (=  y0 0 )) ))  (=  x2  x1 ))
     (and 
         (or  (not  (and  (and  true  (or  (<  x0 3 ) (>  x0 9 ))) (not  (not  (=  y0 0 )) ) ))  (=  x2  x0 ))
     (and 
         (or  (not  (and  true  (or  (<  x0 3 ) (>  x0 9 ))))  (=  x3  x2 ))
         (or  (not  (and  true  (not  (or  (<  x0 3 ) (>  x0 9 ))) ))  (=  x3  x0 ))
))))
 (not ; not_set(P) the Codification of the Conditions
     (and 
         (or  (not  (and  true  (or  (<  x0 3 ) (>  x0 9 ))))  false )
         (or  (not  true )  (or  (not  (and  (<=  (div  x3 2 ) 4 ) (not  (>=  z0 5 )) ))  (=  (mod  x3 6 )  (-  y0 7 ) )))
)
)))
; * 
; * Computation:
; *     - Check satisfiability
(check-sat)
(get-model) ; -- A formula is unsatisfiable if it does not have any model.
(exit)
