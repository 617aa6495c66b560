#pragma once
// The product kind is the `tip` of the product's section (`SecMer`), and the
// rule that keeps a reference to one row in every product list.
#include <QString>
#include <array>

// The kind as the product register shows it (0 "Produto Final" .. 8
// "Produto Adquirido 3ºs"); empty for the other kinds.
QString LegendaTipoProduto(int tip);
// The kind as the section register lists it ("Bem" for 4, "Prestação de
// Serviços" for 9); empty for 10, 11 and unknown kinds.
QString NomeTipoSecao(int tip);
// The section register's choice caption of a kind ("Móveis/Imóveis/
// Veículos..." for 4); empty for kinds that cannot be chosen (11).
QString LegendaEscolhaTipoSecao(int tip);
// The order of the choices, laid out in four columns.
inline constexpr std::array<int, 11> OrdemTiposSecao = {8, 0, 6, 1, 2, 3, 4, 5, 7, 9, 10};
// The kind of sections whose properties are kept (assets).
inline constexpr int TipoSecaoBem = 4;
// The kind a new section gets.
inline constexpr int TipoSecaoNova = 8;

// The condition that keeps the visible row of each reference (`filtro` 0 or
// empty), for a product list's query or a data set's filter; tabela
// qualifies the column ("mercador.filtro") when given.
QString CondicaoVarianteVisivel(const QString& tabela = {});
