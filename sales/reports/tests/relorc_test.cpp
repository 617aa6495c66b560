// test-label: db
// "Comercial > Relatórios > Orçamento": the quotes by situation with their
// gross and net values, pieces, what each became and the totals of each
// situation.
#include <QCheckBox>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "sales/reports/relorc.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "testsupport/formulario_na_area.h"

namespace {

const QStringList kMenuRelOrc = {"Comercial", "Relatórios", "Orçamento"};

// 301 pending with a value and a percentage discount and half pieces; 302 a
// direct sale; 303 a production order without items; 304 both a sale and an
// order; 305 and 306 pending quotes of customers 12 and 15.
class RelOrcTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelOrc.ini"));
    Preparar(
        "insert into vendedor (cod, ven) values (2, 'Beto');"
        "insert into cliente (cod, fan, codcid) values (12, 'Doze Modas', 1), (15, 'Quinze Confecções', 1);"
        "insert into orc (cod, dat, codcli, codven, valpro, valdes, pordes, temven, temped) values "
        "(301, '2026-06-01', 1, 1, 1000, 50, 10, null, null), (302, '2026-06-02', 2, 1, 200, 0, 0, 1, null), "
        "(303, '2026-06-03', 1, 2, 300, 10, 5, null, 1), (304, '2026-06-04', 2, 2, 100, 0, 12.5, 1, 1), "
        "(305, '2026-06-05', 12, 1, 40, 0, 0, null, null), (306, '2026-06-06', 15, 1, 60, 0, 0, null, null);"
        "insert into iteorc (codorc, qua) values (301, 2.5), (301, 1.5), (302, 3), (304, 1), (305, 1), (306, 2)");
  }
  // Opens the report from the menu, lets ajustar fill it and presses
  // "Pesquisar"; imprime: the preview is expected and printed.
  QByteArray Pesquisar(const std::function<void(TRelOrc&)>& ajustar, bool imprime = true) {
    QByteArray texto;
    AbrirPeloMenuPrincipal(kMenuRelOrc, [&](QMdiArea& area) {
      TRelOrc* f = FormularioNaArea<TRelOrc>(area);
      ASSERT_NE(f, nullptr);
      for (QCheckBox* c : {f->cbPendentes, f->cbGerVen, f->cbGerPed}) c->setChecked(true);
      f->eCodCli->SetText({});
      f->eCodVen->SetText({});
      ajustar(*f);
      if (imprime)
        texto = TextoImpressoTeste(dialogos, gravadas, [f] { f->C->click(); });
      else
        f->C->click();
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return texto;
  }
  static QString Orcamentos(const QByteArray& texto) {
    QStringList codigos;
    for (const QByteArray& l : texto.split('\n')) {
      const int cod = l.left(6).trimmed().toInt();
      if (cod >= 301 && cod <= 306) codigos << QString::number(cod);
    }
    return codigos.join(u',');
  }
};

TEST_F(RelOrcTeste, SituacoesMarcadas) {
  struct Caso {
    bool pendente, venda, pedido;
    const char* orcamentos;
  };
  const Caso casos[] = {
      {true, false, false, "301,305,306"},      {false, true, false, "302,304"},
      {false, false, true, "303,304"},          {true, true, false, "301,302,305,306"},
      {true, false, true, "301,303,305,306"},   {false, true, true, "302,303,304"},
      {true, true, true, "301,302,303,304,305,306"},
  };
  for (const Caso& c : casos) {
    const QByteArray texto = Pesquisar([&c](TRelOrc& f) {
      f.cbPendentes->setChecked(c.pendente);
      f.cbGerVen->setChecked(c.venda);
      f.cbGerPed->setChecked(c.pedido);
    });
    EXPECT_EQ(Orcamentos(texto), QString::fromLatin1(c.orcamentos)) << c.pendente << c.venda << c.pedido;
  }
}

TEST_F(RelOrcTeste, SemSituacaoNaoConsulta) {
  dialogos.EsperarMensagem(QStringLiteral("Selecione uma ou mais situações."), 1);
  Pesquisar([](TRelOrc& f) {
    for (QCheckBox* c : {f.cbPendentes, f.cbGerVen, f.cbGerPed}) c->setChecked(false);
  }, false);
  EXPECT_TRUE(gravadas.Trabalhos().empty());
}

// One code compares with "=", codes separated by commas with the list.
TEST_F(RelOrcTeste, ClientesDigitados) {
  struct Caso {
    const char* clientes;
    const char* orcamentos;
  };
  for (const Caso& c : {Caso{"12", "305"}, Caso{"12,15", "305,306"}, Caso{"2", "302,304"}}) {
    const QByteArray texto = Pesquisar([&c](TRelOrc& f) { f.eCodCli->SetText(QString::fromLatin1(c.clientes)); });
    EXPECT_EQ(Orcamentos(texto), QString::fromLatin1(c.orcamentos)) << c.clientes;
  }
}

// Net = gross - discount value - percentage of the gross; a quote with
// both flags prints "Sim"/"Não" and counts as a sale; one without items
// prints 0 pieces; the three situation totals.
TEST_F(RelOrcTeste, RelatorioComTotaisPorSituacao) {
  CompararComDourado(Pesquisar([](TRelOrc& f) {
                       f.eCodVen->SetText(QStringLiteral("1,2"));
                       f.eDatEmi->DatIni()->setText(QStringLiteral("01/06/2026"));
                       f.eDatEmi->DatFin()->setText(QStringLiteral("04/06/2026"));
                     }),
                     QStringLiteral("sales/reports/tests/dados/relorc_situacoes.txt"));
}

}  // namespace
