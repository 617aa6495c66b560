// test-label: db
// "Faturamento > Relatórios > Itens da Nota Fiscal": the items of the
// company's documents of a period, merged per document, product, CFOP and
// unit value, filtered by party, state, CFOP and number, grouped with
// subtotals, and the refusals of an incomplete filter.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/order.h"
#include "foundation/ui/radiogroup.h"
#include "sales/reports/relitenotfis.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "testsupport/formulario_na_area.h"

namespace {

const QStringList kMenuIteNotFis = {"Faturamento", "Relatórios", "Itens da Nota Fiscal"};

// May 2026 under 12.345.678/0001-95 unless said:
//   501 exit to customer 12, authorised: REF701 1 and 2 at 10 (one line),
//       1 at 12 (another line), REF702 1 at 100;
//   502 exit to customer 13, cancelled: REF702 2 at 100 (CFOP 5102);
//   503 exit to customer 12, voided: REF701 1 at 10;
//   504 entry from supplier 12, authorised: REF702 5 at 80 (CFOP 1510);
//   505 exit to customer 12 under another CNPJ.
class RelIteNotFisTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar(
        "insert into catcfo (cod, catcfo) values (1, 'Vendas'), (3, 'Sem CFOP');"
        "insert into cfo (cfo, codcatcfo) values ('5101', 1), ('5102', 1), ('1510', 2);"
        "insert into cliente (cod, fan, raz) values (12, 'Doze', 'Cliente Doze Ltda'), (13, 'Treze', 'Treze ME');"
        "insert into forneced (cod, raz) values (12, 'Fornecedor Doze SA');"
        "insert into mercador (cod, codbar, mer) values "
        "(701, 'REF701', 'Camisa de algodão penteado com gola polo e bolso'), "
        "(702, 'REF702', 'Calça Jeans');"
        "insert into notfis (c, cod, ent, datemi, codcli, clifor, razsoc, sitnfe, cgcemi) values "
        "(1, 501, 0, '2026-05-04', 12, 'C', 'Cliente Doze Ltda', 3, '12345678000195'), "
        "(2, 502, 0, '2026-05-05', 13, 'C', 'Treze ME', 5, '12345678000195'), "
        "(3, 503, 0, '2026-05-06', 12, 'C', 'Cliente Doze Ltda', 4, '12345678000195'), "
        "(4, 504, 1, '2026-05-06', 12, 'F', 'Fornecedor Doze SA', 3, '12345678000195'), "
        "(5, 505, 0, '2026-05-06', 12, 'C', 'Cliente Doze Ltda', 3, '99999999000199');"
        "insert into itenotfi (cnotfis, codmer, codbar, mer, cfo, qua, valven) values "
        "(1, 701, 'REF701', 'Camisa de algodão penteado com gola polo e bolso', '5101', 1, 10), "
        "(1, 701, 'REF701', 'Camisa de algodão penteado com gola polo e bolso', '5101', 2, 10), "
        "(1, 701, 'REF701', 'Camisa de algodão penteado com gola polo e bolso', '5101', 1, 12), "
        "(1, 702, 'REF702', 'Calça Jeans', '5102', 1, 100), (2, 702, 'REF702', 'Calça Jeans', '5102', 2, 100), "
        "(3, 701, 'REF701', 'Camisa de algodão penteado com gola polo e bolso', '5101', 1, 10), "
        "(4, 702, 'REF702', 'Calça Jeans', '1510', 5, 80), (5, 701, 'REF701', 'Camisa', '5101', 9, 10)");
    ASSERT_TRUE(QDir().mkpath(pasta->Arquivo(QStringLiteral("NFe"))));
    TIni(QStringLiteral("\\NFe\\NFe.ini"), ModoArquivo::Restrito)
        .WriteString(QStringLiteral("Emitente"), QStringLiteral("Cnpj"), QStringLiteral("12.345.678/0001-95"));
    MudarDireito(QStringLiteral("RelIteNotFis"), 1);
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelIteNotFis.ini"));
  }

  void NoForm(const std::function<void(TRelIteNotFis&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuIteNotFis, [&](QMdiArea& area) {
      TRelIteNotFis* f = FormularioNaArea<TRelIteNotFis>(area);
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  static void Periodo(TRelIteNotFis& f, const QString& inicio, const QString& fim) {
    f.eDat->DatIni()->setText(inicio);
    f.eDat->DatFin()->setText(fim);
  }
  // The document numbers the listing prints, in order of first appearance.
  static QString Notas(const QByteArray& texto) {
    QStringList notas;
    for (const QByteArray& l : texto.split('\n')) {
      const QString linha = QString::fromLatin1(l);
      if (linha.size() < 92 || (linha.at(90) != u'E' && linha.at(90) != u'S')) continue;
      const QString nota = linha.mid(63, 8).trimmed();
      if (!notas.contains(nota)) notas << nota;
    }
    return notas.join(u',');
  }
  QByteArray Pesquisar(TRelIteNotFis& f) {
    return TextoImpressoTeste(dialogos, gravadas, [&f] { f.BitBtn1->click(); });
  }
};

// Each filter as the listing shows it: the parties by kind, the excluded
// states only, the CFOP found anywhere in the item's, the category's CFOPs,
// the number range; another CNPJ's document never.
TEST_F(RelIteNotFisTeste, Filtros) {
  struct Caso {
    int tipo;
    const char *cliente, *fornecedor, *cfop, *categoria, *ini, *fin;
    bool autorizadas, canceladas;
    const char* notas;   // empty: "Notas não encontradas"
  };
  const Caso casos[] = {
      {2, "", "", "", "", "", "", true, true, "501,502,503,504"},
      {1, "", "", "", "", "", "", true, true, "501,502,503"},
      {0, "", "", "", "", "", "", true, true, "504"},
      {2, "12", "", "", "", "", "", true, true, "501,503"},
      {2, "", "12", "", "", "", "", true, true, "504"},
      {2, "12", "12", "", "", "", "", true, true, "501,503,504"},
      {2, "", "", "", "", "", "", false, false, "503"},
      {2, "", "", "", "", "", "", true, false, "501,503,504"},
      {2, "", "", "510", "", "", "", true, true, "501,502,503,504"},
      {2, "", "", "101", "", "", "", true, true, "501,503"},
      {2, "", "", "5102", "", "", "", true, true, "501,502"},
      {2, "", "", "51%", "", "", "", true, true, ""},
      {2, "", "", ",,", "3", "", "", true, true, "501,502,503,504"},
      {2, "", "", "", "1", "", "", true, true, "501,502,503"},
      {2, "", "", "", "3", "", "", true, true, ""},
      {2, "", "", "", "", "502", "503", true, true, "502,503"},
  };
  for (const Caso& c : casos)
    NoForm([&](TRelIteNotFis& f) {
      Periodo(f, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"));
      f.rgEntSai->Botao(c.tipo)->setChecked(true);
      f.eCodCli->SetText(QString::fromUtf8(c.cliente));
      f.eCodFor->SetText(QString::fromUtf8(c.fornecedor));
      f.eCFO->setText(QString::fromUtf8(c.cfop));
      f.eCodCatCfo->SetText(QString::fromUtf8(c.categoria));
      f.eCodNotFisIni->setText(QString::fromUtf8(c.ini));
      f.eCodNotFisFin->setText(QString::fromUtf8(c.fin));
      f.cbNotAut->setChecked(c.autorizadas);
      f.cbNotCan->setChecked(c.canceladas);
      const QString rotulo = QStringLiteral("%1/%2/%3/%4/%5/%6").arg(c.tipo).arg(c.cliente, c.fornecedor, c.cfop,
                                                                      c.categoria, c.ini);
      if (*c.notas == 0) {
        dialogos.EsperarMensagem(QStringLiteral("Notas não encontradas"), 1);
        f.BitBtn1->click();
        EXPECT_EQ(dialogos.Pendentes(), 0u) << rotulo.toStdString();
      } else {
        EXPECT_EQ(Notas(Pesquisar(f)), QString::fromUtf8(c.notas)) << rotulo.toStdString();
      }
    });
}

// An incomplete period or number range stops the search with its message.
TEST_F(RelIteNotFisTeste, Recusas) {
  struct Caso {
    const char *inicio, *ini, *fin, *titulo;
  };
  const Caso casos[] = {
      {"", "", "", "Erro ao pesquisar"},
      {"01/05/2026", "", "503", "Não pode consultar"},
      {"01/05/2026", "5x", "503", "Não pode consultar"},
      {"01/05/2026", "501", "", "Não pode consultar"},
      {"01/05/2026", "501", "abc", "Não pode consultar"},
  };
  for (const Caso& c : casos)
    NoForm([&](TRelIteNotFis& f) {
      const QString inicio = QString::fromUtf8(c.inicio);
      Periodo(f, inicio, inicio.isEmpty() ? QString() : QStringLiteral("31/05/2026"));
      f.eCodNotFisIni->setText(QString::fromUtf8(c.ini));
      f.eCodNotFisFin->setText(QString::fromUtf8(c.fin));
      dialogos.EsperarMensagem(QString::fromUtf8(c.titulo), 1);
      f.BitBtn1->click();
      EXPECT_EQ(dialogos.Pendentes(), 0u) << c.ini << "/" << c.fin;
    });
}

// The entry/exit choice shows the party fields it filters by.
TEST_F(RelIteNotFisTeste, CamposDaParte) {
  NoForm([](TRelIteNotFis& f) {
    struct Caso {
      int tipo;
      bool cliente, fornecedor;
    };
    const Caso casos[] = {{0, false, true}, {1, true, false}, {2, true, true}};
    for (const Caso& c : casos) {
      f.rgEntSai->Botao(c.tipo)->setChecked(true);
      EXPECT_EQ(!f.eCodCli->isHidden(), c.cliente) << c.tipo;
      EXPECT_EQ(!f.eCodFor->isHidden(), c.fornecedor) << c.tipo;
      EXPECT_LT(f.eCodFor->isHidden() ? f.eCodCli->y() : f.eCodFor->y(), f.pDadPro->y()) << c.tipo;
    }
    f.rgEntSai->Botao(2)->setChecked(true);
    EXPECT_LT(f.eCodCli->y(), f.eCodFor->y());
  });
}

// Groups by document and, within it, by reference: headings, the merged
// item lines, the wrapped description, "Sub-Total : " and the totals.
TEST_F(RelIteNotFisTeste, GruposESubtotais) {
  NoForm([this](TRelIteNotFis& f) {
    Periodo(f, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"));
    f.rgEntSai->Botao(2)->setChecked(true);
    f.lbOrd->SetChecked(0, true);
    f.lbOrd->SetChecked(1, true);
    CompararComDourado(Pesquisar(f), QStringLiteral("sales/reports/tests/dados/relitenotfis_grupos.txt"));
  });
}

// A fresh installation keeps the window from users without the right.
TEST_F(RelIteNotFisTeste, DireitoDeAbrir) {
  MudarDireito(QStringLiteral("RelIteNotFis"), 0);
  dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
  AbrirPeloMenuPrincipal(kMenuIteNotFis, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
