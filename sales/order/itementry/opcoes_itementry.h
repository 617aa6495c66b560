#pragma once
// Installation options of the item dialog: yes/no keys of \ini\config.ini,
// section Instalacao.<EmpresaAtual>, off unless set to 1.
//   ListaPrecosTabelas  the band "Vlr Venda Tab.:" lists the variant's
//                       prices in the price tables 1 to 5.
//   EtiquetaPeso        a scale label carries the product code and the
//                       weight instead of the reference and the total.
bool UsaListaTabelasPreco();
bool UsaEtiquetaPeso();
