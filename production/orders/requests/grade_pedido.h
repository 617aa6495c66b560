#pragma once
// The request grid `sg`: one row per line of the request, in tree order.
// The operations read the selected line from its cells, so each column
// keeps its place; the hidden ones carry codes and the planned production
// that applies to the line.
#include <QString>
#include <vector>

#include "production/orders/requests/pedido_producao.h"

class QTableWidget;

namespace ColunaPedido {
constexpr int TipoSecao = 0, Codigo = 1, Mercadoria = 2, Nivel = 3, Referencia = 5, Nome = 6, Etapa = 7,
              Unidade = 8, QtdPrev = 9, QtdReal = 10, PrevPro = 11, RealPro = 12, VlrMat = 13, Aplicada = 14,
              PrevProd = 15, Total = 16;
}

// The dash fillers of the product lines' composition cells.
extern const QString TracoEtapa;     // "----------"
extern const QString TracoQuantidade;  // "-----------"

// Headings, widths in letters "M" of the grid's font, hidden columns.
void PrepararGradePedido(QTableWidget* sg);

// Rows rebuilt from the tree; the row that was selected stays selected.
void PreencherGradePedido(QTableWidget* sg, const std::vector<LinhaPedido>& arvore);

// The picture and indentation of the name column: product lines bold, names
// indented 15 pixels per level after their picture.
void DesenharNomesPorNivel(QTableWidget* sg, int colunaNome = ColunaPedido::Nome);

// Numbers as the grid shows them.
QString QuantidadePedido(const Decimal& v);           // "%11.5f"
QString ProducaoPedido(const std::optional<Decimal>& v);  // "%8.3f", empty when not informed
