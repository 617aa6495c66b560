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
#include "sales/order/variante_pedsai.h"
#include "ui_cadpedsai_cnpj.h"

#include <QCoreApplication>

void tcadPedSai::CriarPaineisDocumento() {
  paineisDocumento_ = new QWidget(pInsPed);
  Ui::PainelDocumentoVenda u;
  u.setupUi(paineisDocumento_);
  pInsCGC = u.pInsCGC, eCGC_n1 = u.eCGC_n1, lInsPro = u.lInsPro, bInsNov = u.bInsNov;
  pTecCgc = u.pTecCgc, eTecCGC = u.eTecCGC, Button2 = u.Button2;
  u.qt_lCGC_n1->setText(Variante().LegendaDocumento);
  u.qt_lTecCGC->setText(Variante().LegendaDocumento);
  larguraInsPed_ = pInsPed->width();
  paineisDocumento_->move(larguraInsPed_, 30);
  consultaDados_ = new ConsultaDadosClienteVenda(QString::fromLatin1(Variante().ProgramaDadosCliente), this);
  MostrarPaineisDocumento();
  tiRetCad = new QTimer(this);
  tiRetCad->setObjectName(QStringLiteral("tiRetCad"));
  tiRetCad->setInterval(100);
  connect(tiRetCad, &QTimer::timeout, this, [this] { tiRetCadTimer(); });
  connect(consultaDados_, &ConsultaDadosClienteVenda::terminou, this, [this] { DadosClienteViaInternet(); });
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

// Each panel shows only with its program installed, the new-sale panel
// widened to hold them; "Novo" offered, nothing found yet.
void tcadPedSai::MostrarPaineisDocumento() {
  pInsCGC->setVisible(!consultaDados_->Programa().isEmpty());
  pTecCgc->setVisible(ProgramaTECPresente());
  const bool algum = pInsCGC->isVisibleTo(paineisDocumento_) || pTecCgc->isVisibleTo(paineisDocumento_);
  paineisDocumento_->setVisible(algum);
  pInsPed->resize(larguraInsPed_ + (algum ? paineisDocumento_->width() + 4 : 0), pInsPed->height());
  bInsNov->show();
  bInsNov->setEnabled(true);
  lInsPro->clear();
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
void tcadPedSai::DadosClienteViaInternet() {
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

// The main window's timer opens the customer register inserting (with the
// document prefilled in the older form); the lookup form kept meanwhile
// makes it modal.  The register fills the new customer from the answer file.
void tcadPedSai::bInsNovClick() {
  auto busca = std::make_unique<TFinGer>();
  busca->hide();
  if (Variante().CadastroDevolveCodigo) {
    PedirCadastroCliente(QString(), QStringLiteral("cod"));
  } else {
    Pg.gCampoUsadoFind = QStringLiteral("cgc");
    PedirCadastroCliente(eCGC_n1->text(), QStringLiteral("cgc"));
  }
  for (int esperas = 0; !Pg.gTentouAbrir && esperas < 101; ++esperas) {
    QCoreApplication::processEvents();
    if (!Pg.gTentouAbrir) Relogio::Dormir(100);
  }
}

// The request the main window's timer acts on: the customer register,
// inserting; tiRetCad watches for its closing.
void tcadPedSai::PedirCadastroCliente(const QString& valor, const QString& campo) {
  Pg.gAbrirInserir = true;
  Pg.gValorProcurado = valor;
  Pg.gCampoProcurado = campo;
  Pg.gAbrirQuem = QStringLiteral("cliente");
  Pg.gTentouAbrir = false;
  Pg.gFechouCadastro = false;
  tiRetCad->start();
}

// The register closed: the customer it leaves is the sale's (a register
// closed without one leaves the window as it was).
void tcadPedSai::tiRetCadTimer() {
  if (!Pg.gFechouCadastro) return;
  tiRetCad->stop();
  Pg.gAbrirInserir = false;
  if (!Variante().CadastroDevolveCodigo) {
    eCGC_n1Exit();
    return;
  }
  const QString codigo = Pg.gValorProcurado.trimmed();
  if (codigo.isEmpty()) return;
  eCodCli_n1->setText(codigo);
  eCodCli_n1->selectAll();
  eCodCli_n1->setFocus();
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

void tcadPedSai::Button2Click() { PedirCadastroCliente(QString(), QStringLiteral("cod")); }
