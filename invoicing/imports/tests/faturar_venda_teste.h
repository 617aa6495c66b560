#pragma once
// "Faturar" of the sales order form with the real nota fiscal form behind
// it: the forms registered, a temporary print folder, a fixed clock, the
// issuer's NF-e settings, the rights of the invoicing person, and a monitor
// of the test that keeps each request and answers with `resposta`.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTime>

#include "business/requisicao_nota.h"
#include "business/secoes.h"
#include "business/sql_meu.h"
#include "foundation/relogio.h"
#include "foundation/sessao/faturamento.h"
#include "invoicing/form/registro.h"
#include "sales/order/tests/form_venda_teste.h"
#include "shell/empresa.h"
#include "testsupport/pasta_teste.h"

class FaturarVendaTeste : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFaturamentoFormularios();
    (*modulos)->NotaFiscal = true;
    FaturouVenda = MonitoraReqFat = false;
    pastaAnterior = PastaImpressao;
    PastaImpressao = impressao.path();
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 10), QTime(9, 30)); });
    CarregarTiposSecao();
    SemearVenda();
    if (HasFatalFailure()) return;
    LerEmitenteNFe();
    SemearCatalogoPermissoes(LinhasPermissao());
    for (const char* d : {"CadNotFis", "CadPedSai.VisTotPed", "CadPedSai.VisConPag"}) MudarDireito(d, 1);
    for (const char* d : {"CadNotFis.GerRec", "CadNotFis.SolModNotFis"}) MudarDireito(d, 0);
    ControlarAcesso = true;
    DefinirMonitorRequisicaoNota([this] {
      QFile prn(PastaImpressao + "/Req.prn");
      if (!prn.open(QIODevice::ReadOnly)) return;
      requisicoes << prn.readAll();
      prn.close();
      prn.remove();
      QFile res(PastaImpressao + "/Req.res");
      ASSERT_TRUE(res.open(QIODevice::WriteOnly));
      res.write(resposta);
    });
  }
  void TearDown() override {
    ControlarAcesso = false;
    FaturouVenda = MonitoraReqFat = false;
    PastaImpressao = pastaAnterior;
    Relogio::DefinirAgora({});
    DefinirMonitorRequisicaoNota({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FormVendaTeste::TearDown();
  }
  // The issuer's NF-e settings, the sale and its registers; the monitor's
  // answer in `resposta`.
  virtual void SemearVenda() = 0;
  void GravarAjustesNFe(const QByteArray& texto) {
    QFile nfe(pasta->Arquivo(QStringLiteral("ini/NFe%1.ini").arg(CategoriaAtual)));
    ASSERT_TRUE(nfe.open(QIODevice::WriteOnly));
    nfe.write(texto);
  }
  void Exec(const QString& sql) { conexao->ExecSQL(sql); }
  QString Texto(const QString& sql) {
    const ResultadoPg r = ExecutarMeu(sql);
    return r.Linhas() ? TextoEm(r, 0, 0) : QStringLiteral("<nenhuma>");
  }
  static void Clicar(QWidget& janela, const QString& texto) {
    for (QPushButton* b : janela.findChildren<QPushButton*>())
      if (b->text() == texto) return b->click();
    ADD_FAILURE() << "sem o botão " << texto.toStdString();
  }
  // The "Faturar" dialog confirmed with CFOP 5102, a sale of goods.
  void EsperarFaturarVenda(tcadPedSai& f) {
    dialogos.EsperarModal("fFat", [&f](QWidget& w) {
      f.eCodCfoFat->setText("5102");
      f.eNatOpe->setText("Venda de mercadoria");
      Clicar(w, "&Confirmar");
      return int(mrOk);
    });
  }

  QTemporaryDir impressao;
  QString pastaAnterior;
  QByteArray resposta;
  QList<QByteArray> requisicoes;
};
