// test-label: db
// Requisitions as transport documents (installation option
// ReqMatTransporte): the plate typed brings its vehicle and carrier, the
// header is refused with an unknown plate or a missing or blocked cost
// centre; without the option the header posts unchecked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>

#include "foundation/db/dataset.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/geral/novonavi.h"
#include "foundation/ini/ini.h"
#include "foundation/ui/auxiliar_campo.h"
#include "foundation/ui/filtro.h"
#include "foundation/ui/novolabe.h"
#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/registro.h"
#include "production/orders/requisitions/cadreqmat.h"
#include "production/orders/requisitions/tests/banco_requisicao.h"

namespace {

class TransporteReq : public RequisicaoBanco {
protected:
  void SetUp() override {
    RequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tcadReqMat"))) RegistrarFormulariosProducao();
    // The fields and the vehicle table an installation of this kind declares.
    // (the dictionary declares some of them already).
    Preparar("alter table reqmat add column if not exists plavei character(8), "
             "add column if not exists codtipvei integer, add column if not exists codtra integer, "
             "add column if not exists mot character(40), add column if not exists pre integer, "
             "add column if not exists nomtra character(60);"
             "create table plavei (cod serial primary key, plavei character(8), codtipvei integer, codtra integer, "
             "mot character(40), pre integer);"
             "insert into forneced (cod, raz) values (9, 'Transportes Sul');"
             "insert into plavei (plavei, codtipvei, codtra, mot, pre) values ('ABC-1234', 2, 9, 'João', 5);"
             "insert into cencus (cod, cencus, blo) values (4, 'Oficina', 0), (5, 'Parado', 1)");
    cod = Requisicao("S", "1:1");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RequisicaoBanco::TearDown();
  }
  void Opcao(bool ligada) {
    GravarValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Instalacao.") + QString::number(EmpresaAtual),
                   QStringLiteral("ReqMatTransporte"), ligada ? QStringLiteral("1") : QStringLiteral("0"));
  }
  void Abrir(const std::function<void(tcadReqMat&)>& acao) {
    AbrirPeloMenuPrincipal({"Comercial", "Requisição de Materiais"}, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<tcadReqMat*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      ASSERT_TRUE(f->p->Locate(QStringLiteral("cod"), cod));
      acao(*f);
    });
  }
  // The production menu's row, which shows the form modally.
  void AbrirPelaProducao(const std::function<void(tcadReqMat&)>& acao) {
    dialogos.EsperarModal(QStringLiteral("tcadReqMat"), [&](QWidget& w) {
      auto* f = qobject_cast<tcadReqMat*>(&w);
      EXPECT_NE(f, nullptr);
      if (f && f->p->Locate(QStringLiteral("cod"), cod)) acao(*f);
      return int(mrCancel);
    });
    AbrirPeloMenuPrincipal({"Produção", "Requisição de Materiais"}, [](QMdiArea&) {});
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  // Edits the header's fields and posts; true when it posted.
  bool Gravar(tcadReqMat& f, const QString& placa, const QVariant& centro) {
    f.p->Edit();
    f.p->FieldByName(QStringLiteral("PlaVei"))->SetAsString(placa);
    if (centro.isValid())
      f.p->FieldByName(QStringLiteral("CodCenCus"))->SetAsInteger(centro.toInt());
    else
      f.p->FieldByName(QStringLiteral("CodCenCus"))->Clear();
    try {
      f.p->Post();
      return true;
    } catch (const std::exception&) {
      f.p->Cancel();
      return false;
    }
  }
  QString Veiculo() {
    return Texto(QStringLiteral("select coalesce(plavei, '') || '|' || coalesce(trim(tipvei), '') || '/' || "
                                "coalesce(codtipvei::text, '') || '|' || "
                                "coalesce(codtra::text, '') || '|' || coalesce(trim(mot), '') || '|' || "
                                "coalesce(pre::text, '') || '|' || coalesce(trim(nomtra), '') || '|' || "
                                "coalesce(codcencus::text, '') from reqmat where cod = %1")
                     .arg(cod));
  }
  int cod = 0;
};

TEST_F(TransporteReq, APlacaTrazOVeiculoEOCabecalhoEConferido) {
  Opcao(true);
  Abrir([&](tcadReqMat& f) {
    EXPECT_FALSE(f.ePen->isVisibleTo(&f));
    // Told when typed, and again when the header is posted.
    dialogos.EsperarMensagem("A placa do veículo informada não foi encontrada", 1)
        .EsperarMensagem("A placa do veículo informada não foi encontrada", 1);
    EXPECT_FALSE(Gravar(f, "XYZ-9999", 4));
    dialogos.EsperarMensagem("O Centro de Custo não foi informado e esse campo é obrigatório.", 1);
    EXPECT_FALSE(Gravar(f, "ABC-1234", QVariant()));
    dialogos.EsperarMensagem("Centro de Custo Bloqueado", 1);
    EXPECT_FALSE(Gravar(f, "ABC-1234", 5));
    EXPECT_EQ(Veiculo(), "|/|||||");
    EXPECT_TRUE(Gravar(f, "ABC-1234", 4));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Veiculo(), "ABC-1234|2/2|9|João|5|Transportes Sul|4");
}

TEST_F(TransporteReq, SemAOpcaoOCabecalhoNaoEConferido) {
  Opcao(false);
  Abrir([&](tcadReqMat& f) {
    EXPECT_TRUE(f.ePen->isVisibleTo(&f));
    EXPECT_TRUE(Gravar(f, "XYZ-9999", 5));
  });
  EXPECT_EQ(Veiculo(), "XYZ-9999|/|||||5");
}

// An installation without a vehicles' table (the standard dictionary has
// none): the plate is kept as typed, unchecked, and the header posts with
// its cost centre still checked.
TEST_F(TransporteReq, SemTabelaDeVeiculosAPlacaNaoEConferida) {
  Preparar("drop table plavei");
  Opcao(true);
  Abrir([&](tcadReqMat& f) {
    dialogos.EsperarMensagem("O Centro de Custo não foi informado e esse campo é obrigatório.", 1);
    EXPECT_FALSE(Gravar(f, "ABC-1234", QVariant()));
    EXPECT_TRUE(Gravar(f, "ABC-1234", 4));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(dialogos.Pedidos().size(), 1u);
  });
  EXPECT_EQ(Veiculo(), "ABC-1234|/|||||4");
}

// An installation that declares the transport fields in its dictionary:
// the plate and the customer are editors of the header, the vehicles a
// table the lookup knows, the cost centre's lookup reached from its code.
class TransporteReqPesquisa : public TransporteReq {
protected:
  void SetUp() override {
    TransporteReq::SetUp();
    if (HasFatalFailure()) return;
    auxiliares = InstalarAuxiliaresCampo({});
    InstalarAuxiliaresCampoPadrao();
    // The dictionary already declares the customer and the route table.
    Preparar("alter table reqmat add column if not exists codcli integer;"
             "alter table cencus add column if not exists codcli integer;"
             "update cencus set codcli = 7 where cod in (4, 5);"
             "insert into cencus (cod, cencus, blo, codcli) values (6, 'Outro cliente', 0, 8);"
             "create table if not exists trecho (cod serial primary key, tre character(30), codcencus integer);"
             "insert into trecho (cod, tre, codcencus) values (1, 'Serra', 4), (2, 'Litoral', 6);"
             "insert into subemp (cod, subemp) values (3, 'Terraplenagem');"
             "insert into plavei (plavei, codtipvei, codtra, mot, pre) values ('DEF-5678', 3, 9, 'Ana', 1)");
    IncorporarArquivosIni(QStringLiteral("Ven,Fin"));   // the dictionary as start-up merges it
    GravarValorIni("\\ini\\tabelas.ini", "tabelas", "PlaVei", "Placas de Veículos");
    GravarValorIni("\\ini\\tabelas.ini", "ReqMat.campos", "PlaVei", "character(8)");
    GravarValorIni("\\ini\\tabelas.ini", "ReqMat.campos", "CodCli", "integer");
    GravarValorIni("\\ini\\tabelas.ini", "ReqMat.DisplayLabel", "PlaVei", "Placa");
    GravarValorIni("\\ini\\tabelas.ini", "ReqMat.DisplayLabel", "CodCli", "Cliente");
    GravarValorIni("\\ini\\tabelas.ini", "PlaVei.campos", "Cod", "autoinc*");
    GravarValorIni("\\ini\\tabelas.ini", "PlaVei.campos", "PlaVei", "character(8)");
    GravarValorIni("\\ini\\tabelas.ini", "PlaVei.DisplayLabel", "PlaVei", "Placa");
    Preparar(QStringLiteral("update reqmat set codcencus = 4, codcli = 7 where cod = ") + QString::number(cod));
  }
  void TearDown() override {
    InstalarAuxiliaresCampo(auxiliares);
    TransporteReq::TearDown();
  }
  // F3 in the header's editor of the field, the lookup answered by escolha.
  void F3(tcadReqMat& f, const char* campo, const std::function<int(TFinGer&)>& escolha) {
    auto* e = f.findChild<QLineEdit*>(QString::fromLatin1(campo));
    ASSERT_NE(e, nullptr) << campo;
    QApplication::setActiveWindow(f.window());
    e->setFocus();
    dialogos.EsperarModal("FinGer", [escolha](QWidget& w) {
      auto* busca = qobject_cast<TFinGer*>(&w);
      EXPECT_NE(busca, nullptr);
      return busca && busca->DataSetAtual() ? escolha(*busca) : int(mrCancel);
    });
    QTest::keyClick(e, Qt::Key_F3);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  // The codes of the rows the lookup shows.
  static QString Codigos(TDataSet& d) {
    QStringList codigos;
    for (d.First(); !d.Eof(); d.Next()) codigos << d.FieldByName(QStringLiteral("cod"))->AsString();
    return codigos.join(u',');
  }
  AuxiliaresCampo auxiliares;
};

// F3 in the plate opens the vehicles; the one chosen brings its plate, type,
// carrier and driver, and the requisition keeps them once posted.
TEST_F(TransporteReqPesquisa, F3NaPlacaEscolheOVeiculo) {
  Opcao(true);
  Abrir([&](tcadReqMat& f) {
    F3(f, "PlaVei", [](TFinGer& busca) {
      EXPECT_TRUE(busca.DataSetAtual()->Locate(QStringLiteral("plavei"), QStringLiteral("DEF-5678")));
      return int(mrOk);
    });
    EXPECT_TRUE(f.p->Editando());
    EXPECT_EQ(f.p->FieldByName(QStringLiteral("PlaVei"))->AsString().trimmed(), "DEF-5678");
    f.p->Post();
    // A lookup left without a choice changes nothing.
    F3(f, "PlaVei", [](TFinGer&) { return int(mrCancel); });
    EXPECT_FALSE(f.p->Editando());
  });
  EXPECT_EQ(Veiculo(), "DEF-5678|3/3|9|Ana|1|Transportes Sul|4");
}

// The cost centre's lookup shows the unblocked cost centres of the
// requisition's customer, following the customer typed; the routes' lookup
// the routes of the requisition's cost centre, the one chosen shown by
// name; the sub-contracts' lookup is reached from its code as well.
TEST_F(TransporteReqPesquisa, PesquisasLimitadasPeloCabecalho) {
  const int outra = Requisicao("S", "2:1");
  Opcao(true);
  Abrir([&](tcadReqMat& f) {
    ASSERT_NE(f.vFil, nullptr);
    EXPECT_EQ(f.vFil->Filtro(), (QStringList{"Trecho.campos=CodCenCus", "Trecho.filtro=CodCenCus=4",
                                             "CenCus.campos=Blo,CodCli", "CenCus.filtro=Blo<>1 and codcli=7"}));
    EXPECT_EQ(f.eCenCus->text(), "Oficina");
    QString vistos;
    QStringList titulos;
    f.p->Edit();
    F3(f, "eCodCenCus", [&](TFinGer& busca) {
      vistos = Codigos(*busca.DataSetAtual());
      return int(mrCancel);
    });
    EXPECT_EQ(vistos, "4");
    F3(f, "eCodTre", [&](TFinGer& busca) {
      titulos << busca.windowTitle();
      vistos = Codigos(*busca.DataSetAtual());
      return busca.DataSetAtual()->Locate(QStringLiteral("cod"), 1) ? int(mrOk) : int(mrCancel);
    });
    EXPECT_EQ(vistos, "1");
    EXPECT_EQ(f.eTre->text(), "Serra");
    F3(f, "eCodSubEmp", [&](TFinGer& busca) {
      titulos << busca.windowTitle();
      return busca.DataSetAtual()->Locate(QStringLiteral("cod"), 3) ? int(mrOk) : int(mrCancel);
    });
    EXPECT_EQ(f.eSubEmp->text(), "Terraplenagem");
    EXPECT_EQ(titulos, (QStringList{"Encontrar Trechos", "Encontrar Sub-Empreitas"}));
    // Typing the customer (the requisition has no seller to bring along).
    f.p->FieldByName(QStringLiteral("CodCli"))->SetAsInteger(8);
    F3(f, "eCodCenCus", [&](TFinGer& busca) {
      vistos = Codigos(*busca.DataSetAtual());
      return int(mrCancel);
    });
    EXPECT_EQ(vistos, "6");
    f.p->Cancel();
    // Another requisition without cost centre nor customer: rows without them.
    ASSERT_TRUE(f.p->Locate(QStringLiteral("cod"), outra));
    EXPECT_EQ(f.vFil->Valor(QStringLiteral("Trecho.filtro")), "CodCenCus=null");
    EXPECT_EQ(f.vFil->Valor(QStringLiteral("CenCus.filtro")), "Blo<>1 and codcli=null");
  });
}

// The requisition's customer: a box captioned as the dictionary names it,
// F3 there opens the customers' look-up, the name of the one chosen shows
// beside the code, and the requisition keeps it once posted.
TEST_F(TransporteReqPesquisa, ClienteEscolhidoPeloF3) {
  Preparar(QStringLiteral("insert into cliente (cod, raz, fan) values (7, 'Construtora Alfa Ltda', 'Alfa'), "
                          "(8, 'Pedreira Beta Ltda', 'Beta');"
                          "update reqmat set plavei = 'ABC-1234' where cod = ") +
           QString::number(cod));
  Opcao(true);
  AbrirPelaProducao([&](tcadReqMat& f) {
    auto* rotulo = f.findChild<tNovoLabel*>(QStringLiteral("lCodCli"));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Cliente:"));
    EXPECT_EQ(rotulo->FocusControl(), f.eCodCli);
    for (QWidget* w : {static_cast<QWidget*>(rotulo), static_cast<QWidget*>(f.eCodCli), static_cast<QWidget*>(f.eCli)})
      EXPECT_TRUE(w->isVisibleTo(&f)) << w->objectName().toStdString();
    EXPECT_EQ(f.eCli->text(), QStringLiteral("Construtora Alfa Ltda"));
    QString titulo;
    f.nav->Edit();
    F3(f, "eCodCli", [&](TFinGer& busca) {
      titulo = busca.windowTitle();
      QTest::keyClicks(busca.eFind, QStringLiteral("Pedreira"));
      return int(mrOk);
    });
    EXPECT_EQ(titulo, QStringLiteral("Encontrar Clientes"));
    EXPECT_EQ(f.eCli->text(), QStringLiteral("Pedreira Beta Ltda"));
    f.nav->Post();
    EXPECT_FALSE(f.p->Editando());
  });
  EXPECT_EQ(Texto(QStringLiteral("select codcli from reqmat where cod = ") + QString::number(cod)), QStringLiteral("8"));
}

TEST_F(TransporteReqPesquisa, SemAOpcaoNaoHaFiltroNemPesquisaDePlaca) {
  Opcao(false);
  Abrir([&](tcadReqMat& f) {
    EXPECT_EQ(f.vFil, nullptr);
    auto* placa = f.findChild<QLineEdit*>(QStringLiteral("PlaVei"));
    ASSERT_NE(placa, nullptr);
    QApplication::setActiveWindow(f.window());
    placa->setFocus();
    QTest::keyClick(placa, Qt::Key_F3);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_TRUE(dialogos.Pedidos().empty());
  });
}

}  // namespace
