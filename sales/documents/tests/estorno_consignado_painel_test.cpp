// test-label: db
// "Estornar Acerto" as a person answers it: the question, the refusal of a
// movement never settled, a posted sale refused while the panel stays
// until "Cancelar", and a confirmed reversal.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/ui/form.h"
#include "sales/documents/efetivacao_consignado.h"
#include "sales/documents/estorno_consignado_painel.h"
#include "sales/documents/motor_consignado.h"
#include "sales/documents/tests/consignado_teste.h"
#include "foundation/geral/permissoes.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/modulos_teste.h"

namespace {

class EstornoPainelBanco : public ConsignadoBanco {
protected:
  void SetUp() override {
    ConsignadoBanco::SetUp();
    if (HasFatalFailure()) return;
    // The rights as a new installation seeds them, for user 1.
    pgAnterior = Pg;
    Pg = tPg{};
    Pg.gCodUsuario = "1";
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    controleAnterior = ControlarAcesso;
    ControlarAcesso = true;
    conexao->ExecSQL(QStringLiteral("insert into usuario (cod, usu) values (1, 'ANA') on conflict do nothing"));
    SemearCatalogoPermissoes(LinhasPermissao());
    LiberarConsultasPermissao();
    saida = Movimento("S", QStringLiteral("1:10@10"), "2026-03-01");
    Movimento("E", QStringLiteral("1:4@10"), "2026-03-05");
    MotorConsignado m;
    m.eCodCli = QStringLiteral("1");
    m.Consultar();
    venda = EfetivarConsignado(m, 2).CodDocumento;
    ASSERT_GT(venda, 0);
  }
  void TearDown() override {
    LiberarConsultasPermissao();
    ControlarAcesso = controleAnterior;
    Pg = pgAnterior;
    modulos.reset();
    ConsignadoBanco::TearDown();
  }
  void MudarDireito(const QString& chave, int valor) {
    conexao->ExecSQL("update cadastro set valdef = $2 where lower(cad) = lower($1)", {chave, valor});
    LiberarConsultasPermissao();
  }
  void Confirmar() { dialogos.EsperarMensagem(QStringLiteral("Tem certeza de que deseja estornar o acerto?"), 1); }
  int saida = 0, venda = 0;
  tPg pgAnterior;
  bool controleAnterior = false;
  std::unique_ptr<ModulosTeste> modulos;
};

TEST_F(EstornoPainelBanco, MovimentoPendenteNaoTemAcerto) {
  const int pendente = Movimento("S", QStringLiteral("1:1@10"));
  Confirmar();
  dialogos.EsperarMensagem(QStringLiteral("Não foi feito nenhum acerto para este consignado."), 1);
  EXPECT_EQ(EstornarAcertoComPainel(true, pendente), FimEstornoConsignado::Abortado);
}

TEST_F(EstornoPainelBanco, RecusarAPerguntaNaoMudaNada) {
  dialogos.EsperarMensagem(QStringLiteral("Tem certeza de que deseja estornar o acerto?"), 2);
  EXPECT_EQ(EstornarAcertoComPainel(true, saida), FimEstornoConsignado::Abortado);
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 0"), 2);
}

TEST_F(EstornoPainelBanco, VendaBaixadaMantemOPainelAteCancelar) {
  conexao->ExecSQL(QStringLiteral("update pedsai set bai = 1 where cod = %1").arg(venda));
  Confirmar();
  dialogos.EsperarModal(QStringLiteral("pEstAceCon"), [](QWidget& w) {
    auto* movimentos = w.findChild<QTableWidget*>(QStringLiteral("dbgCon"));
    EXPECT_EQ(movimentos ? movimentos->rowCount() : -1, 2);
    auto* vendida = w.findChild<QLineEdit*>(QStringLiteral("eQuaTot"));
    EXPECT_EQ(vendida ? vendida->text().trimmed() : QString(), "6,00");
    return int(mrOk);
  });
  dialogos.EsperarMensagem(QStringLiteral("A venda já foi baixada, estorne o financeiro da venda primeiro."), 1);
  dialogos.EsperarModal(QStringLiteral("pEstAceCon"), [](QWidget&) { return int(mrCancel); });
  EXPECT_EQ(EstornarAcertoComPainel(true, saida), FimEstornoConsignado::Cancelado);
  EXPECT_EQ(Contar("select count(*) from itepedsa"), 1);
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 0"), 2);
}

// A double click on a movement of the panel lists that movement's lines.
TEST_F(EstornoPainelBanco, DuploCliqueNoMovimentoListaSuasLinhas) {
  Confirmar();
  QStringList linhas;
  dialogos.EsperarModal(QStringLiteral("pEstAceCon"), [this, &linhas](QWidget& w) {
    auto* movimentos = w.findChild<QTableWidget*>(QStringLiteral("dbgCon"));
    EXPECT_NE(movimentos, nullptr);
    if (!movimentos) return int(mrCancel);
    EXPECT_EQ(movimentos->toolTip(), "Duplo clique mostra os itens do consignado selecionado.");
    dialogos.EsperarModal(QStringLiteral("pIteCon"), [&linhas](QWidget& itens) {
      EXPECT_EQ(itens.windowTitle(), "Itens do consignado");
      auto* t = itens.findChild<QTableWidget*>(QStringLiteral("tIteCon"));
      for (int l = 0; t && l < t->rowCount(); ++l)
        linhas << t->item(l, 4)->text().trimmed() + " x " + t->item(l, 5)->text().trimmed() + " = " +
                      t->item(l, 6)->text().trimmed();
      return int(mrOk);
    });
    emit movimentos->cellDoubleClicked(1, 0);   // the entry of 4 pieces
    return int(mrCancel);
  });
  EXPECT_EQ(EstornarAcertoComPainel(true, saida), FimEstornoConsignado::Cancelado);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(linhas, QStringList({"4,00 x 10,00 = 40,00"}));
}

// The button under the document's grid lists the lines of the sale the
// settlement made, as they are, and changes nothing.
TEST_F(EstornoPainelBanco, BotaoListaOsProdutosDaVenda) {
  Confirmar();
  QStringList linhas;
  QString titulo;
  dialogos.EsperarModal(QStringLiteral("pEstAceCon"), [this, &linhas, &titulo](QWidget& w) {
    auto* botao = w.findChild<QPushButton*>(QStringLiteral("bExiIteVen"));
    EXPECT_NE(botao, nullptr);
    if (!botao) return int(mrCancel);
    EXPECT_EQ(botao->text(), "Exibir produtos da venda");
    dialogos.EsperarModal(QStringLiteral("pIteVenGerAceCon"), [&linhas, &titulo](QWidget& itens) {
      titulo = itens.windowTitle();
      auto* t = itens.findChild<QTableWidget*>(QStringLiteral("tIteVenGerAceCon"));
      for (int l = 0; t && l < t->rowCount(); ++l)
        linhas << t->item(l, 4)->text().trimmed() + " x " + t->item(l, 5)->text().trimmed() + " = " +
                      t->item(l, 6)->text().trimmed();
      return int(mrOk);
    });
    botao->click();
    return int(mrCancel);
  });
  EXPECT_EQ(EstornarAcertoComPainel(true, saida), FimEstornoConsignado::Cancelado);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(titulo, "Itens gerados a partir do acerto de consignado");
  EXPECT_EQ(linhas, QStringList({"6,00 x 10,00 = 60,00"}));
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 0"), 2);
}

TEST_F(EstornoPainelBanco, ConfirmadoVoltaTudoParaPendente) {
  // CadPedSai.Exc is off by default: the sale stays, empty.
  Confirmar();
  dialogos.EsperarModal(QStringLiteral("pEstAceCon"), [](QWidget&) { return int(mrOk); });
  dialogos.EsperarMensagem(QStringLiteral("O acerto de consignado foi estornado com sucesso."), 1);
  EXPECT_EQ(EstornarAcertoComPainel(true, saida), FimEstornoConsignado::Estornado);
  EXPECT_EQ(Texto(QStringLiteral("select valbru::float8 from pedsai where cod = %1").arg(venda)), "0");
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 1 and codpedsai is null"), 2);
}

TEST_F(EstornoPainelBanco, ComDireitoDeExcluirAVendaSome) {
  MudarDireito(QStringLiteral("CadPedSai.Exc"), 1);
  Confirmar();
  dialogos.EsperarModal(QStringLiteral("pEstAceCon"), [](QWidget&) { return int(mrOk); });
  dialogos.EsperarMensagem(QStringLiteral("O acerto de consignado foi estornado com sucesso."), 1);
  EXPECT_EQ(EstornarAcertoComPainel(true, saida), FimEstornoConsignado::Estornado);
  EXPECT_EQ(Contar("select count(*) from pedsai"), 0);
}

TEST_F(EstornoPainelBanco, SemODireitoEstAceNadaAcontece) {
  MudarDireito(QStringLiteral("CadVenCon.EstAce"), 0);
  dialogos.EsperarMensagem(QString(), 1);
  EXPECT_EQ(EstornarAcertoComPainel(true, saida), FimEstornoConsignado::SemDireito);
  EXPECT_EQ(Contar("select count(*) from vencon where pen = 0"), 2);
}

}  // namespace
