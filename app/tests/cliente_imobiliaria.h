#pragma once
// The real-estate customer register as the walk tests reach it: a customer
// with a sale contract, and the register opened from the main menu and
// placed on him, as the user finds him there.
#include "app/tests/janelas_teste.h"

// Customer 1 the only buyer of sale contract 5, on property 1 ("Casa da
// Praia"); the customer's own row is the caller's.
inline void GravarContratoDoCliente() {
  for (const char* sql : {"insert into imovel (cod, desimo, valimo) values (1, 'Casa da Praia', 1000)",
                          "insert into contrato (cod, numcon, tipcon, codimo, ativo) values (5, 5, 1, 1, 1)",
                          "insert into concli (codcon, codcli, pordir, ativo) values (5, 1, 100, 1)"})
    Conexao->ExecSQL(QString::fromLatin1(sql));
}

// "Cadastros > Clientes Imobiliária" from the main menu, placed on the
// customer; nullptr, the step that failed said, when it does not get there.
inline tcadCli* AbrirClienteImobiliaria(JanelaPrincipal& janela, int cliente) {
  QAction* item = AcaoDoMenu(static_cast<const QWidget&>(janela), {QStringLiteral("Cadastros"),
                                                                    QStringLiteral("Clientes Imobiliária")});
  if (!item) {
    ADD_FAILURE() << "Cadastros > Clientes Imobiliária fora do menu";
    return nullptr;
  }
  item->trigger();
  Processar();
  tcadCli* aberto = nullptr;
  for (QMdiSubWindow* s : janela.Area()->subWindowList())
    if (s->isVisible() && s->widget())
      if (auto* f = qobject_cast<tcadCli*>(s->widget())) aberto = f;
  if (!aberto) {
    ADD_FAILURE() << "o cadastro de clientes da imobiliária não abriu";
    return nullptr;
  }
  if (!aberto->PosicionarCliente(cliente)) {
    ADD_FAILURE() << "cliente " << cliente << " não encontrado no cadastro";
    return nullptr;
  }
  return aberto;
}
