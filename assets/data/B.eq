   40
Rozgrzewka 1: dwa owoce; jeden klient kupił owoce tylko jednego rodzaju.
Rozgrzewka 2: dwa owoce; jeden koszyk to drugi i jeszcze kilka sztuk jednego owocu.
Rozgrzewka 3: dwa owoce; odejmuj mniejszy koszyk od większego, raz albo kilka razy.
Rozgrzewka 4: dwa owoce; dodawaj, podwajaj i dziel całe koszyki.
Rozgrzewka 5: trzy owoce; zacznij od klienta, który kupił owoce tylko jednego rodzaju.
Rozgrzewka 6: trzy owoce; porównaj koszyki, które różnią się jednym owocem.
Rozgrzewka 7: trzy owoce; dodawaj i odejmuj całe koszyki.
Gra 1: dwa owoce; najwyżej jedno działanie na koszykach (1 punkt za zagadkę).
Gra 2: dwa owoce; jedno albo dwa działania na koszykach (2 punkty).
Gra 3: trzy owoce; jeden klient kupił owoce tylko jednego rodzaju, potem jedno albo dwa działania (4 punkty).
Gra 4: trzy owoce; każdy klient kupił co najmniej dwa rodzaje owoców, jedno albo dwa działania (8 punktów).
Gra 5: trzy owoce; dwa działania na koszykach (16 punktów).
Gra 6: trzy owoce; większe koszyki i trzy działania (32 punkty).
Zagadki kupca: najtrudniejsze koszyki z trzema owocami, bez pośpiechu.
