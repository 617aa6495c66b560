#pragma once
// "Lucratividade do Pedido": the sale's profit at the products' current
// cost or at the cost its items kept when they were sold.
enum class CustoLucratividade { Atual, DeQuandoVendeu };

void MostrarLucratividadeVenda(int codVenda, CustoLucratividade custo);
