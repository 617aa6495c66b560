// The new-sale panel's document panels: the customer found by CPF or CNPJ,
// through the customer-data program (pInsCGC) or the companion program
// (pTecCgc), and a new customer taken back from the customer register.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "business/tec.h"
#include "foundation/geral/fin_ger.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/consulta_cnpj_venda.h"
#include "sales/order/eventos_campo.h"
#include "ui_cadpedsai_cnpj.h"

#include <QCoreApplication>

void tcadPedSai::CriarPaineisDocumento() {
  auto* paineis = new QWidget(pInsPed);
  Ui::PainelDocumentoVenda u;
  u.setupUi(paineis);
  pInsCGC = u.pInsCGC, eCGC_n1 = u.eCGC_n1, lInsPro = u.lInsPro, bInsNov = u.bInsNov;
  pTecCgc = u.pTecCgc, eTecCGC = u.eTecCGC, Button2 = u.Button2;
  paineis->move(pInsPed->width(), 30);
  pInsCGC->setVisible(!ProgramaDadosCliente().isEmpty());
  pTecCgc->setVisible(ProgramaTECPresente());
  if (pInsCGC->isVisibleTo(paineis) || pTecCgc->isVisibleTo(paineis))
    pInsPed->resize(pInsPed->width() + paineis->width() + 4, pInsPed->height());
  else
    paineis->hide();
  consultaDados_ = new ConsultaDadosClienteVenda(this);
  tiRetCad = new QTimer(this);
  tiRetCad->setObjectName(QStringLiteral("tiRetCad"));
  tiRetCad->setInterval(100);
  connect(tiRetCad, &QTimer::timeout, this, [this] { tiRetCadTimer(); });
  connect(consultaDados_, &ConsultaDadosClienteVenda::terminou, this, [this] { TratarRespostaDadosCliente(); });
  connect(eCGC_n1, &QLineEdit::textChanged, lInsPro, &QLabel::clear);
  AoSairCampo(eCGC_n1, [this] {
    eCGC_n1Exit();
    return true;
  });
  AoSairCampo(eTecCGC, [this] {
    eTecCGCExit();
    return true;
  });
  connect(bInsNov, &QPushButton::clicked, this, [this] { bInsNovClick(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void tcadPedSai::eCGC_n1Exit() {
  const BuscaDocumentoCliente b = BuscarClienteDocumento(eCGC_n1->text());
  eCGC_n1->setText(b.documento);
  switch (b.situacao) {
    case SituacaoDocumentoCliente::Invalido:
      ExibirMensagem(QStringLiteral("CNPJ/CPF Incorreto"), QStringLiteral("Favor redigitá-lo"), 1, 1);
      return;
    case SituacaoDocumentoCliente::NaoAchou:
      eCodCli_n1->clear();
      consultaDados_->Iniciar(eCGC_n1->text());
      return;
    case SituacaoDocumentoCliente::Excluido:
      if (ExibirMensagem(QStringLiteral("Atenção."), QStringLiteral("O Cliente foi Excluído, deseja voltar ao normal"), 2,
                         2) == 1) {
        RestaurarClienteDocumento(b.codCli);
        eCodCli_n1->setText(QString::number(b.codCli));
        eCodCli_n1Change();
      } else {
        eCodCli_n1->clear();
        eCodCli_n1->setFocus();
      }
      return;
    case SituacaoDocumentoCliente::Ativo:
      eCodCli_n1->setText(QString::number(b.codCli));
      bInsNov->hide();
      bInsNov->setEnabled(false);
      return;
  }
}

// The program ended: its answer file is awaited, then told.
void tcadPedSai::TratarRespostaDadosCliente() {
  bInsNov->setText(QStringLiteral("Importar"));
  consultaDados_->Liberado = false;
  lInsPro->setText(QStringLiteral("Procurando novo cliente"));
  const RespostaDadosCliente r = AguardarDadosCliente([this] {
    lInsPro->setText(lInsPro->text() + u'.');
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  if (r.arquivo && !r.razaoSocial.isEmpty()) {
    lInsPro->setText(QStringLiteral("Achou: ") + r.razaoSocial);
    bInsNov->setEnabled(true);
  } else {
    lInsPro->setText(QStringLiteral("Não Achou"));
    bInsNov->setText(QStringLiteral("Novo"));
    if (!r.arquivo) bInsNov->setEnabled(true);
  }
  bInsNov->show();
  consultaDados_->Liberado = true;
}

// The main window's timer opens the customer register inserting, with the
// document prefilled; the lookup form kept meanwhile makes it modal.
void tcadPedSai::bInsNovClick() {
  auto busca = std::make_unique<TFinGer>();
  busca->hide();
  Pg.gAbrirInserir = true;
  Pg.gValorProcurado = eCGC_n1->text();
  Pg.gCampoProcurado = QStringLiteral("cgc");
  Pg.gCampoUsadoFind = QStringLiteral("cgc");
  Pg.gAbrirQuem = QStringLiteral("cliente");
  Pg.gTentouAbrir = false;
  Pg.gFechouCadastro = false;
  tiRetCad->start();
  for (int esperas = 0; !Pg.gTentouAbrir && esperas < 101; ++esperas) {
    QCoreApplication::processEvents();
    if (!Pg.gTentouAbrir) Relogio::Dormir(100);
  }
}

void tcadPedSai::tiRetCadTimer() {
  if (!Pg.gFechouCadastro) return;
  tiRetCad->stop();
  Pg.gAbrirInserir = false;
  eCGC_n1Exit();
}

void tcadPedSai::eTecCGCExit() {
  eTecCGC->setText(FormatarDocumentoPorPosicao(eTecCGC->text()));
  const BuscaDocumentoCliente b = BuscarClienteDocumento(eTecCGC->text());
  if (b.situacao == SituacaoDocumentoCliente::Invalido) {
    ExibirMensagem(QStringLiteral("CNPJ/CPF Incorreto"), QStringLiteral("Favor redigitá-lo"), 1, 1);
    return;
  }
  if (b.codCli > 0) {
    eCodCli_n1->setText(QString::number(b.codCli));
    return;
  }
  ExecutarComandoTEC(QStringLiteral("SolicitarClienteCNPJ"), SomenteLetrasNumeros(eTecCGC->text()));
  const BuscaDocumentoCliente depois = BuscarClienteDocumento(eTecCGC->text());
  if (depois.codCli > 0)
    eCodCli_n1->setText(QString::number(depois.codCli));
  else
    eCodCli_n1->clear();
}

void tcadPedSai::Button2Click() {
  Pg.gAbrirInserir = true;
  Pg.gValorProcurado.clear();
  Pg.gCampoProcurado = QStringLiteral("cod");
  Pg.gAbrirQuem = QStringLiteral("cliente");
  Pg.gTentouAbrir = false;
  Pg.gFechouCadastro = false;
  tiRetCad->start();
}
