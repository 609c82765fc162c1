   40
Rozgrzewka 1: dwa owoce, jeden klient kupił tylko jeden rodzaj.
Rozgrzewka 2: dwa owoce, jeden koszyk to drugi i kilka sztuk jednego owocu więcej.
Rozgrzewka 3: dwa owoce, odejmuj mniejszy koszyk od większego.
Rozgrzewka 4: dwa owoce, dodawaj, podwajaj i dziel całe koszyki.
Rozgrzewka 5: trzy owoce, zacznij od klienta, który kupił jeden rodzaj.
Rozgrzewka 6: trzy owoce, porównaj koszyki różniące się jednym owocem.
Rozgrzewka 7: trzy owoce, dodawaj i odejmuj całe koszyki.
Gra 1: dwa owoce, proste koszyki (1 punkt za zagadkę).
Gra 2: dwa owoce, odejmowanie i podwajanie koszyków (2 punkty).
Gra 3: trzy owoce, zacznij od klienta, który kupił jeden rodzaj (4 punkty).
Gra 4: trzy owoce, jedno działanie na koszykach (8 punktów).
Gra 5: trzy owoce, dwa działania na koszykach (16 punktów).
Gra 6: trzy owoce, większe koszyki i trzy działania (32 punkty).
Zagadki kupca: najtrudniejsze koszyki z trzema owocami, bez pośpiechu.
