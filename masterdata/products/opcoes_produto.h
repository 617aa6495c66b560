#pragma once
// Installation options of the product forms: yes/no keys of \ini\config.ini,
// section Instalacao.<EmpresaAtual>, off unless set to 1.
//   CodEanProprio  the barcode grid shows and writes each variant's own
//                  EAN field (`mercador.CodEan`) instead of its extra
//                  barcodes (`MerCodBar`).
bool UsaCodEanProprio();
// Any yes/no option of that section; a text option as written.
bool OpcaoInstalacaoProduto(const QString& chave);
QString TextoInstalacaoProduto(const QString& chave);
