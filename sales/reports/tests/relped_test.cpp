// test-label: db
// "Comercial > Relatórios > Pedido": the customer orders with what the stock
// of the current location can serve, a whole colour at a time, in the order
// the user arranges, with size grids of the items served.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "foundation/geral/edit_find.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/radiogroup.h"
#include "sales/reports/relped.h"
#include "sales/reports/tests/banco_relatorios_venda.h"

namespace {

const QStringList kMenuRelPed = {"Comercial", "Relatórios", "Pedido"};

// Two references in two colours and three sizes; stock at location 3.
// Order 201 (Loja Lua, Beto) wants blue and red of every size; order 202
// (Mercado Sol, Ana) 4 blue P and 1 red G; 203 is billed (gross 0) and
// fully delivered; 204 has 1 of its 3 trousers delivered.
class RelPedTeste : public RelatoriosVendaBanco {
protected:
  void SetUp() override {
    RelatoriosVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    LayoutEmArquivoTeste(*pasta, QStringLiteral("RelPed.ini"));
    Preparar(
        "insert into vendedor (cod, ven) values (2, 'Beto');"
        "insert into padmer (cod, padmer) values ('AZ', 'Azul'), ('VM', 'Vermelho');"
        "delete from tamanho;"
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
        "insert into mercador (cod, codbar, mer, codpad, codtam) values "
        "(11, 'CAM', 'Camiseta', 'AZ', 'P'), (12, 'CAM', 'Camiseta', 'AZ', 'M'), (13, 'CAM', 'Camiseta', 'AZ', 'G'), "
        "(14, 'CAM', 'Camiseta', 'VM', 'P'), (15, 'CAM', 'Camiseta', 'VM', 'M'), (16, 'CAM', 'Camiseta', 'VM', 'G'), "
        "(21, 'CAL', 'Calça', 'PT', 'M');"
        "insert into iteest (codest, codmer, estest) values (3, 11, 5), (3, 12, 5), (3, 13, 5), (3, 14, 2), "
        "(3, 15, 2), (3, 16, 5), (3, 21, 5), (1, 11, 100);"
        "insert into ped (cod, dat, datprefat, codcli, codven, codcat, valbru) values "
        "(201, '2026-06-01', '2026-06-20', 2, 2, 1, 450), (202, '2026-06-02', null, 1, 1, 1, 250), "
        "(203, '2026-06-03', '2026-06-10', 1, 1, 1, 0), (204, '2026-06-04', '2026-06-30', 1, 1, 2, 1234.5);"
        "insert into iteped (codped, codmer, quaped, quaent, val) values "
        "(201, 11, 2, 0, 25), (201, 12, 2, 0, 25), (201, 13, 2, 0, 25), (201, 14, 1, 0, 25), (201, 15, 2, 0, 25), "
        "(201, 16, 1, 0, 25), (202, 11, 4, 0, 25), (202, 16, 1, 0, 25), (203, 12, 1, 1, 25), (204, 21, 3, 1, 80)");
  }

  TRelPed* Formulario(QMdiArea& area) {
    for (QMdiSubWindow* s : area.subWindowList())
      if (auto* f = qobject_cast<TRelPed*>(s->widget())) return f;
    ADD_FAILURE() << "relatório de pedido não abriu";
    return nullptr;
  }
  // Opens the report from the menu, lets ajustar fill it and prints.
  QByteArray Imprimir(const std::function<void(TRelPed&)>& ajustar) {
    QByteArray texto;
    AbrirPeloMenuPrincipal(kMenuRelPed, [&](QMdiArea& area) {
      TRelPed* f = Formulario(area);
      if (!f) return;
      ajustar(*f);
      texto = TextoImpressoTeste(dialogos, gravadas, [f] { f->BitBtn1->click(); });
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return texto;
  }
  static QString Dourado(const char* nome) { return QStringLiteral("sales/reports/tests/dados/") + QLatin1String(nome); }
  // The order codes printed, in order.
  static QStringList Pedidos(const QByteArray& texto) {
    QStringList codigos;
    for (const QByteArray& l : texto.split('\n'))
      if (l.size() > 10 && l.left(6).trimmed().toInt() >= 201 && l.left(6).trimmed().toInt() <= 204)
        codigos << QString::fromLatin1(l.left(6).trimmed());
    return codigos;
  }
};

// Neither situation ticked: both are listed and both boxes stay ticked;
// forecast blank for an order without one; totals of gross and pending.
TEST_F(RelPedTeste, SemSituacaoListaAmbas) {
  bool ambos = false;
  const QByteArray texto = Imprimir([&](TRelPed& f) {
    f.cbSitPen->setChecked(false);
    f.cbSitEfe->setChecked(false);
    QObject::connect(f.BitBtn1, &QPushButton::clicked, &f, [&] { ambos = f.cbSitPen->isChecked() && f.cbSitEfe->isChecked(); });
  });
  EXPECT_TRUE(ambos);
  CompararComDourado(texto, Dourado("relped_situacoes.txt"));
}

// "Estoque suficiente": 201 (first by name) takes blue and red of every
// size, printed as a grid with the colours' names; 202 finds 3 blue P left
// for its 4, loses the blue and keeps its red G.
TEST_F(RelPedTeste, EstoqueSuficienteComGrade) {
  const QByteArray texto = Imprimir([](TRelPed& f) {
    f.cbSitPen->setChecked(true);
    f.cbSitEfe->setChecked(false);
    f.rgVisIte->SetItemIndex(1);
  });
  CompararComDourado(texto, Dourado("relped_estoque.txt"));
}

// Under "Todos" every pending item is listed whatever the stock; the
// ordering list decides who is served: with the customer code first, 202
// takes the blue P and 201 loses its blue.
TEST_F(RelPedTeste, OrdemDecideQuemLevaOEstoque) {
  struct Caso {
    const char* nome;
    int visualizar;
    bool codigoPrimeiro;
    const char* azuis201;   // blue lines of 201's grid
  };
  const Caso casos[] = {
      {"por nome, estoque suficiente", 1, false, "1"},
      {"por codigo, estoque suficiente", 1, true, "0"},
      {"por codigo, todos", 2, true, "1"},
  };
  for (const Caso& c : casos) {
    const QByteArray texto = Imprimir([&c](TRelPed& f) {
      f.cbSitPen->setChecked(true);
      f.rgVisIte->SetItemIndex(c.visualizar);
      if (c.codigoPrimeiro) {
        for (int i = 0; i < f.lbOrd->count(); ++i)
          if (f.lbOrd->item(i)->text() == QStringLiteral("Código Cliente")) f.lbOrd->setCurrentRow(i);
        while (f.lbOrd->currentRow() > 0) f.SpeedButton4->click();
      }
    });
    const QByteArray pedido201 = texto.mid(texto.indexOf("   201 "), texto.indexOf("   202 ") > texto.indexOf("   201 ")
                                                                        ? texto.indexOf("   202 ") - texto.indexOf("   201 ")
                                                                        : -1);
    EXPECT_EQ(QByteArray::number(pedido201.count("Azul")), QByteArray(c.azuis201)) << c.nome;
  }
}

// The filters as a table: the rows of orders printed.
TEST_F(RelPedTeste, Filtros) {
  struct Caso {
    const char* nome;
    std::function<void(TRelPed&)> ajustar;
    const char* pedidos;
  };
  const Caso casos[] = {
      {"produto", [](TRelPed& f) { f.eCodMer->SetText(QStringLiteral("CAL")); }, "204"},
      {"referencia com aspas nao casa nada", [](TRelPed& f) { f.eCodMer->EditCodigo()->setText(QStringLiteral("X' or '1'='1")); }, ""},
      {"apenas parciais", [](TRelPed& f) { f.cbSitPen->setChecked(true); f.cbSitEfe->setChecked(false); f.cbApePar->setChecked(true); }, "204"},
      {"efetivados", [](TRelPed& f) { f.cbSitPen->setChecked(false); f.cbSitEfe->setChecked(true); }, "203"},
      {"valor minimo de entrega", [](TRelPed& f) { f.eValMinEnt->setText(QStringLiteral("150,00")); }, "201,204"},
      {"vendedores", [](TRelPed& f) { f.eCodVen->SetText(QStringLiteral("2")); }, "201"},
      {"emissao", [](TRelPed& f) { f.eDatEmi->DatIni()->setText(QStringLiteral("02/06/2026")); f.eDatEmi->DatFin()->setText(QStringLiteral("03/06/2026")); }, "202,203"},
  };
  for (const Caso& c : casos) {
    const QByteArray texto = Imprimir([&c](TRelPed& f) {
      f.cbSitPen->setChecked(false);
      f.cbSitEfe->setChecked(false);
      f.cbApePar->setChecked(false);
      c.ajustar(f);
    });
    EXPECT_EQ(Pedidos(texto).join(u','), QString::fromLatin1(c.pedidos)) << c.nome;
  }
  Preparar("delete from iteest where codest = 3 and codmer = 21");
  EXPECT_EQ(Pedidos(Imprimir([](TRelPed& f) {
              f.cbSitPen->setChecked(true);
              f.cbSitEfe->setChecked(false);
              f.cbApePar->setChecked(false);
              f.eValMinEnt->setText(QStringLiteral("1"));
              f.eCodMer->SetText(QStringLiteral("CAL"));
            })).join(u','),
            QString()) << "sem estoque nada se entrega";
}

// The customer's order number: a column of its own when the installation's
// order table has it and the box is ticked.
TEST_F(RelPedTeste, ColunasComPedidoDoCliente) {
  struct Caso {
    bool declarado, marcado;
    int cNumPedCli, cCli, cVen;
  };
  const Caso casos[] = {{false, true, 0, 11, 58}, {true, false, 0, 11, 58}, {true, true, 8, 19, 62}};
  Preparar("alter table ped add column numpedcli varchar(20);"
           "update ped set numpedcli = 'PC-' || cod");
  for (const Caso& c : casos) {
    GravarValorIni(QStringLiteral("\\ini\\tabelas.ini"), QStringLiteral("Ped.campos"), QStringLiteral("NumPedCli"),
                   c.declarado ? QStringLiteral("character(20)") : QString());
    int cNumPedCli = -1, cCli = -1, cVen = -1;
    bool visivel = false;
    const QByteArray texto = Imprimir([&](TRelPed& f) {
      visivel = !f.cbVisNumPedCli->isHidden();
      f.cbVisNumPedCli->setChecked(c.marcado);
      QObject::connect(f.BitBtn1, &QPushButton::clicked, &f, [&] {
        cNumPedCli = f.cNumPedCli, cCli = f.cCli, cVen = f.cVen;
      });
    });
    EXPECT_EQ(visivel, c.declarado);
    EXPECT_EQ(cNumPedCli, c.cNumPedCli);
    EXPECT_EQ(cCli, c.cCli);
    EXPECT_EQ(cVen, c.cVen);
    EXPECT_EQ(texto.contains("PedCliente"), c.cNumPedCli > 0);
    EXPECT_EQ(texto.contains("   201 PC-201"), c.cNumPedCli > 0);
  }
}

// Without the right to see other sellers' orders the seller field holds
// the user's own seller and cannot be changed; with it the field is free.
TEST_F(RelPedTeste, VendedorFixoSemODireito) {
  Pg.gCodVendedor = QStringLiteral("1");
  for (const int direito : {0, 1}) {
    MudarDireito(QStringLiteral("CadPed.VisPedOutVen"), direito);
    bool habilitado = true;
    const QByteArray texto = Imprimir([&](TRelPed& f) { habilitado = f.eCodVen->isEnabled(); });
    EXPECT_EQ(habilitado, direito == 1);
    EXPECT_EQ(Pedidos(texto).join(u','), direito ? QStringLiteral("201,202,203,204") : QStringLiteral("202,203,204"));
  }
}

// "Romaneio > Pedidos" opens the same report as a modal window, for a user
// who may see the delivery loads.
TEST_F(RelPedTeste, PedidosDoRomaneioModal) {
  MudarDireito(QStringLiteral("CadPedSai.Rom"), 1);
  QByteArray texto;
  dialogos.EsperarModal(QStringLiteral("RelPed"), [&](QWidget& w) {
    auto& f = static_cast<TRelPed&>(w);
    f.eCodCli->SetText(QStringLiteral("2"));
    texto = TextoImpressoTeste(dialogos, gravadas, [&f] { f.BitBtn1->click(); });
    return int(mrCancel);
  });
  // The submenu "Romaneio" shares its caption with the delivery-load
  // report's own row: its item is found under the submenu itself.
  QMainWindow janela;
  auto* area = new QMdiArea;
  QMdiArea* anterior = AreaMdi();
  janela.setCentralWidget(area);
  DefinirAreaMdi(area);
  {
    Despachante despachante(janela);
    CriarMenuPrincipal(janela);
    QAction* pedidos = nullptr;
    for (QMenu* m : janela.findChildren<QMenu*>())
      if (m->title().remove(u'&') == QStringLiteral("Romaneio"))
        for (QAction* a : m->actions())
          if (a->text().remove(u'&') == QStringLiteral("Pedidos")) pedidos = a;
    ASSERT_NE(pedidos, nullptr);
    EXPECT_TRUE(pedidos->isVisible());
    pedidos->trigger();
  }
  DefinirAreaMdi(anterior);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(Pedidos(texto).join(u','), QStringLiteral("201"));
}

}  // namespace
