#pragma once
// The requisition reports' fixture: the requisition's fixture (company 1,
// products A, B and C, rights of a fresh installation) with cost centres
// 7 "Corte" and 8 "Costura", and a run of a report opened from its menu
// row that gives the text it printed to its layout's file.
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

#include "foundation/ui/registro.h"
#include "inventory/counts/tests/pelo_menu.h"
#include "production/orders/requisitions/tests/banco_requisicao.h"
#include "production/planning/registro.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

class RelatoriosRequisicaoBanco : public RequisicaoBanco {
protected:
  void SetUp() override {
    RequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado(QStringLiteral("tRelReqMat"))) RegistrarFormulariosPlanejamento();
    Preparar("insert into cencus (cod, cencus) values (7, 'Corte'), (8, 'Costura')");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RequisicaoBanco::TearDown();
  }
  // The layout file writes its text to a file of the print folder.
  void SaidaEmArquivo(const char* layout) {
    QFile f(pasta->Arquivo(QStringLiteral("ini/") + QString::fromLatin1(layout)));
    ASSERT_TRUE(f.exists());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("Arquivo=1\r\nSaida=requisicoes.txt\r\n");
  }
  // A requisition with its items "product:qty:value" and, optionally, a cost centre.
  int ReqMat(const QString& entSai, const QString& itens, const QString& codCenCus = "null",
             const QString& dat = "2026-03-10") {
    const int cod = Contar(QStringLiteral("insert into reqmat (dat, entsai, pen, codcat, codcencus) values "
                                          "('%1', '%2', 1, 1, %3) returning cod")
                               .arg(dat, entSai, codCenCus));
    for (const QString& par : itens.split(u' ', Qt::SkipEmptyParts)) {
      const QStringList p = par.split(u':');
      conexao->ExecSQL(QStringLiteral("insert into itereqma (codreqmat, codmer, qua, val) values (%1, %2, %3, %4)")
                           .arg(cod)
                           .arg(p[0], p[1], p[2]));
    }
    return cod;
  }
  // Opens the form of caminho, lets preencher fill it, presses consultar
  // and prints from the preview; the texts printed, in order.
  template <class Form>
  QList<QByteArray> Rodar(const QStringList& caminho, const std::function<void(Form&)>& preencher,
                          const std::function<void(Form&)>& consultar, int impressoes = 1) {
    SaidasGravadas gravadas;
    AbrirPeloMenuPrincipal(caminho, [&](QMdiArea& area) {
      ASSERT_EQ(area.subWindowList().size(), 1);
      auto* f = qobject_cast<Form*>(area.subWindowList().first()->widget());
      ASSERT_NE(f, nullptr);
      preencher(*f);
      if (impressoes > 0) {
        dialogos.EsperarModal("tRelSof1", [impressoes](QWidget& w) {
          for (int i = 0; i < impressoes; ++i) static_cast<tRelSof1&>(w).bImpClick();
          return int(mrOk);
        });
        for (int i = 0; i < impressoes; ++i) dialogos.EsperarMensagem("O relatório gerou o arquivo", 1);
      }
      consultar(*f);
      EXPECT_EQ(dialogos.Pendentes(), 0u);
    });
    QList<QByteArray> textos;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) textos << t.bytes;
    return textos;
  }
};
