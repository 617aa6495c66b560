#pragma once
// The main window's offer after a recent stock count opens the goods
// movement report on the product and period it found.
void InstalarAberturaMovimentacao();
