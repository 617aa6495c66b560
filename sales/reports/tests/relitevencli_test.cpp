// test-label: db
// "Comercial > Relatórios > Itens Vendidos por Cliente": the customers who
// bought at least a minimum quantity of the listed products since a date,
// optionally only in chosen cities, one row per customer and sale, the
// selected sale's items, and the 80-column printout.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/ui/editbarr.h"
#include "sales/order/itementry/movinspro.h"
#include "sales/order/itementry/registro.h"
#include "sales/reports/relitevencli.h"
#include "sales/reports/tests/banco_relatorios_venda.h"
#include "testsupport/formulario_na_area.h"

namespace {

const QStringList kMenuIteVenCli = {"Comercial", "Relatórios", "Itens Vendidos por Cliente"};

// May 2026 (the fixture's own sales are in June, after the date used here
// only where a test says so): REF8 in sizes P (801) and M (802), REF9 (901);
//   401 Ana Maria (Bagé, city 3), 10/05: 2 of 801 and 1 of 901;
//   402 Bruno Lima (Canguçu, city 8), 11/05: 1 of 802;
//   403 Ana Maria, 12/05: 3 of 802;
//   404 Carla (Rio Grande, city 10), 13/05: 5 of 801;
//   405 Bruno Lima, 01/04: 9 of 801 (before the date).
class RelIteVenCliTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    // The item dialog, as the program's start registers it.
    if (!FormularioRegistrado(QStringLiteral("TmovInsPro"))) RegistrarFormulariosEntradaItens();
    Preparar(
        "insert into cidade (cod, cid, uf) values (3, 'Bagé', 'RS'), (8, 'Canguçu', 'RS'), (10, 'Rio Grande', 'RS');"
        "insert into cliente (cod, fan, fon, codcid, datnas) values (3, 'Ana Maria', '5332221100', 3, '1980-02-03'), "
        "(4, 'Bruno Lima', '5332223344', 8, null), (5, 'Carla', null, 10, null);"
        "insert into mercador (cod, codbar, mer, uni, codtam) values (801, 'REF8', 'Camisa Polo', 'UN', 'P'), "
        "(802, 'REF8', 'Camisa Polo', 'UN', 'M'), (901, 'REF9', 'Boné', 'UN', 'U');"
        "insert into pedsai (cod, dat, codcli, codven, valbru, valliq) values (401, '2026-05-10', 3, 1, 70, 70), "
        "(402, '2026-05-11', 4, 1, 30, 30), (403, '2026-05-12', 3, 1, 90, 90), (404, '2026-05-13', 5, 1, 150, 150), "
        "(405, '2026-04-01', 4, 1, 270, 270);"
        "insert into itepedsa (codped, codmer, quaven, valven) values (401, 801, 2, 30), (401, 901, 1, 10), "
        "(402, 802, 1, 30), (403, 802, 3, 30), (404, 801, 5, 30), (405, 801, 9, 30)");
    SemearCatalogoPermissoes(LinhasPermissao());
    MudarDireito(QStringLiteral("RelIteVenCli"), 1);
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelIteVenCli.ini"));
  }

  void NoForm(const std::function<void(TRelIteVenCli&)>& acao) {
    AbrirPeloMenuPrincipal(kMenuIteVenCli, [&](QMdiArea& area) {
      TRelIteVenCli* f = FormularioNaArea<TRelIteVenCli>(area);
      ASSERT_NE(f, nullptr);
      acao(*f);
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  // One turn of the item dialog confirming a reference with a quantity per
  // variant ({code, quantity}), then the dialog closed.
  void Inserir(TRelIteVenCli& f, const QString& referencia, const QList<std::pair<int, QString>>& variantes) {
    dialogos.EsperarModal(QStringLiteral("TmovInsPro"), [=](QWidget& w) {
      auto& d = static_cast<TmovInsPro&>(w);
      EXPECT_TRUE(d.pValVen->isHidden());
      EXPECT_TRUE(d.pComValCus->isHidden());
      EXPECT_EQ(d.eQua->text(), QStringLiteral("1"));
      d.eCodMer->setText(referencia);
      d.eMer->setText(QStringLiteral("Camisa Polo"));
      d.sgQua->setColumnCount(int(variantes.size()));
      for (int c = 0; c < variantes.size(); ++c) {
        d.sgQua->setItem(0, c, new QTableWidgetItem(QString::number(variantes[c].first)));
        d.sgQua->setItem(2, c, new QTableWidgetItem(variantes[c].second));
      }
      return int(mrOk);
    });
    dialogos.EsperarModal(QStringLiteral("TmovInsPro"), [](QWidget&) { return int(mrCancel); });
    f.SpeedButton2->click();
  }
  static QStringList Produtos(TRelIteVenCli& f) {
    QStringList linhas;
    for (f.tMer->First(); !f.tMer->Eof(); f.tMer->Next())
      linhas << f.tMer->FieldByName("Cod")->AsString() + u'|' + f.tMer->FieldByName("CodBar")->AsString() + u'|' +
                    f.tMer->FieldByName("QuaMin")->AsString();
    return linhas;
  }
  // "customer|sale" of each result row.
  static QStringList Resultado(TRelIteVenCli& f, const char* data, const char* cidades) {
    f.eDat->setText(QString::fromUtf8(data));
    f.eCidSel->setText(QString::fromUtf8(cidades));
    f.BitBtn1->click();
    QStringList linhas;
    if (!f.q->Active()) return linhas;
    for (f.q->First(); !f.q->Eof(); f.q->Next())
      linhas << f.q->FieldByName("fan")->AsString().trimmed() + u'|' + f.q->FieldByName("codped")->AsString();
    return linhas;
  }
};

// Quantities from the dialog become whole minimums after + 0.001; a
// variant without quantity adds no row.
TEST_F(RelIteVenCliTeste, QuantidadesMinimas) {
  NoForm([this](TRelIteVenCli& f) {
    Inserir(f, QStringLiteral("REF8"), {{801, "2,5"}, {802, "0,4"}});
    Inserir(f, QStringLiteral("REF9"), {{901, "0"}});
    EXPECT_EQ(Produtos(f), (QStringList{"801|REF8|3", "802|REF8|0"}));
    f.tMer->First();
    f.SpeedButton1->click();
    EXPECT_EQ(Produtos(f), (QStringList{"802|REF8|0"}));
  });
}

// The products, the cities and the date each narrow the customers; a
// customer is listed once per sale.
TEST_F(RelIteVenCliTeste, Filtros) {
  struct Caso {
    const char *data, *cidades;
    bool produtos;
    QStringList linhas;
    const char* mensagem = nullptr;
  };
  const Caso casos[] = {
      // Two sizes of REF8 with 2 and 3: an item of 2 of either size is enough.
      {"01/05/2026", "", true, {"Ana Maria|401", "Ana Maria|403", "Carla|404"}},
      {"01/05/2026", "3, 7 ATE 9", true, {"Ana Maria|401", "Ana Maria|403"}},
      {"01/05/2026", "3, 7 ATE 9", false, {"Ana Maria|401", "Ana Maria|403", "Bruno Lima|402"}},
      // As the box's hint teaches: " ate " in small letters.
      {"01/05/2026", "3 , 7 ate 9", false, {"Ana Maria|401", "Ana Maria|403", "Bruno Lima|402"}},
      // No products: every sale since the date (the June ones in Pelotas too).
      {"01/05/2026", "", false,
       {"Ana Maria|401", "Ana Maria|403", "Bruno Lima|402", "Loja Lua|102", "Loja Lua|104", "Mercado Sol|101",
        "Mercado Sol|103", "Carla|404"}},
      {"12/05/2026", "10", false, {"Carla|404"}},
      // A typed city goes in as a value: an injected condition is refused.
      {"01/05/2026", "3' or '1'='1", false, {}, "Digite um valor correto"},
  };
  NoForm([&](TRelIteVenCli& f) {
    for (const Caso& c : casos) {
      while (!f.tMer->IsEmpty()) f.SpeedButton1->click();
      if (c.produtos) Inserir(f, QStringLiteral("REF8"), {{801, "2"}, {802, "3"}});
      if (c.mensagem) dialogos.EsperarMensagem(QString::fromUtf8(c.mensagem), 1);
      EXPECT_EQ(Resultado(f, c.data, c.cidades), c.linhas) << c.data << " / " << c.cidades << " / " << c.produtos;
    }
  });
}

// Enter on a city code adds it to the selection; its name shows beside it.
TEST_F(RelIteVenCliTeste, SelecaoDeCidades) {
  NoForm([](TRelIteVenCli& f) {
    EXPECT_EQ(f.eCidSel->toolTip(), QStringLiteral("Utilize \",\" para separar os códigos e \" ate \" para definir "
                                                   "grupos. Ex.: 100 ate 200 , 203 , 204 , 205 , 300 ate 400"));
    f.eCidSel->clear();
    f.eCodCid->setText(QStringLiteral("3"));
    EXPECT_EQ(f.eCid->text(), QStringLiteral("Bagé"));
    emit f.eCodCid->returnPressed();
    EXPECT_EQ(f.eCodCid->text(), QString());
    EXPECT_EQ(f.eCid->text(), QString());
    f.eCodCid->setText(QStringLiteral("99"));
    EXPECT_EQ(f.eCid->text(), QStringLiteral("não encontrado"));
    emit f.eCodCid->returnPressed();
    EXPECT_EQ(f.eCidSel->text(), QStringLiteral("3,99"));
  });
}

// The grid below shows the items of the selected sale; the printout lists
// each customer and sale with its items.
TEST_F(RelIteVenCliTeste, ItensDaVendaEImpressao) {
  NoForm([this](TRelIteVenCli& f) {
    EXPECT_EQ(Resultado(f, "01/05/2026", "3"), (QStringList{"Ana Maria|401", "Ana Maria|403"}));
    f.q->First();
    QStringList itens;
    for (f.tItePed->First(); !f.tItePed->Eof(); f.tItePed->Next())
      itens << f.tItePed->FieldByName("codbar")->AsString().trimmed() + u'|' +
                   f.tItePed->FieldByName("codtam")->AsString().trimmed();
    EXPECT_EQ(itens, (QStringList{"REF8|P", "REF9|U"}));
    f.q->Next();
    EXPECT_EQ(f.tItePed->RecordCount(), 1);
    CompararComDourado(TextoImpressoTeste(dialogos, gravadas, [&f] { f.Button1->click(); }),
                       QStringLiteral("sales/reports/tests/dados/relitevencli.txt"));
  });
}

// The date is required: an empty one stops the search with its message.
TEST_F(RelIteVenCliTeste, DataObrigatoria) {
  NoForm([this](TRelIteVenCli& f) {
    f.eDat->clear();
    dialogos.EsperarMensagem(QStringLiteral("Data não é válida"), 1);
    f.BitBtn1->click();
    EXPECT_FALSE(f.q->Active());
  });
}

// A fresh installation keeps the window from users without the right.
TEST_F(RelIteVenCliTeste, DireitoDeAbrir) {
  MudarDireito(QStringLiteral("RelIteVenCli"), 0);
  dialogos.EsperarMensagem(QStringLiteral("Você não tem permissão"), 1);
  AbrirPeloMenuPrincipal(kMenuIteVenCli, [](QMdiArea& area) { EXPECT_TRUE(area.subWindowList().isEmpty()); });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

}  // namespace
