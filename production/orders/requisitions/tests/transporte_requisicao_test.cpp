// test-label: db
// Requisitions as transport documents (installation option
// ReqMatTransporte): the plate typed brings its vehicle and carrier, the
// header is refused with an unknown plate or a missing or blocked cost
// centre; without the option the header posts unchecked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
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
    return Texto(QStringLiteral("select coalesce(plavei, '') || '|' || coalesce(codtipvei::text, '') || '|' || "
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
    EXPECT_EQ(Veiculo(), "||||||");
    EXPECT_TRUE(Gravar(f, "ABC-1234", 4));
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  });
  EXPECT_EQ(Veiculo(), "ABC-1234|2|9|João|5|Transportes Sul|4");
}

TEST_F(TransporteReq, SemAOpcaoOCabecalhoNaoEConferido) {
  Opcao(false);
  Abrir([&](tcadReqMat& f) {
    EXPECT_TRUE(f.ePen->isVisibleTo(&f));
    EXPECT_TRUE(Gravar(f, "XYZ-9999", 5));
  });
  EXPECT_EQ(Veiculo(), "XYZ-9999||||||5");
}

}  // namespace
