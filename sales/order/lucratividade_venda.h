#pragma once
// "Lucratividade do Pedido": the sale's profit at the products' current
// cost or at the cost its items kept when they were sold.
enum class CustoLucratividade { Atual, DeQuandoVendeu };

// PorSecao: at the current cost, a product of a section of kind 0, 6 or 10
// costs its computed cost.
void MostrarLucratividadeVenda(int codVenda, CustoLucratividade custo, bool porSecao = false);
