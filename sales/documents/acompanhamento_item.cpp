#include "sales/documents/acompanhamento_item.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <exception>

#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/componentes.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/teclas_formulario.h"
#include "sales/documents/visultcom.h"

AcompanhamentoItem::AcompanhamentoItem(TForm& dialogoItem, Tipo tipo, std::function<int()> codCli)
    : dialogo_(&dialogoItem), tipo_(tipo), codCli_(std::move(codCli)) {
  CriarFormulario(janela_);
  if (janela_) {
    janela_->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (tipo_ == Tipo::Vendas) {
      janela_->SetCaption(QStringLiteral("Últimas Vendas do item"));
      janela_->dsUltCom->SetDataSet(janela_->qUltVen);
    }
    Posicionar();
    janela_->show();
  }
  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &AcompanhamentoItem::Acompanhar);
  timer_->start();
}

AcompanhamentoItem::~AcompanhamentoItem() { delete janela_; }

QString AcompanhamentoItem::ReferenciaDoDialogo() const {
  const auto* tMer = Componente<TDataSet>(dialogo_, QStringLiteral("tMer"));
  if (!tMer || !tMer->Active() || tMer->IsEmpty()) return {};
  const TField* codbar = tMer->FindField(QStringLiteral("codbar"));
  return codbar ? codbar->AsString().trimmed() : QString();
}

TmovVisUltCom* AcompanhamentoItem::Janela() const { return janela_; }

// A failure (the query, a component gone) stops the timer.
void AcompanhamentoItem::Acompanhar() {
  if (!dialogo_ || !janela_) return;
  try {
    AcompanharProduto();
  } catch (const std::exception&) {
    timer_->stop();
  }
}

void AcompanhamentoItem::AcompanharProduto() {
  Posicionar();
  const QWidget* codigo = Componente<QWidget>(dialogo_, QStringLiteral("eCodMer"));
  const QWidget* foco = ControleAtivo(*dialogo_);
  if (codigo && foco && (foco == codigo || codigo->isAncestorOf(foco))) return;
  const auto* nome = Componente<QLineEdit>(dialogo_, QStringLiteral("eMer"));
  if (!nome || nome->text().trimmed().isEmpty()) return;
  const QString referencia = ReferenciaDoDialogo();
  if (referencia.isEmpty() || referencia == janela_->lPro->text()) return;
  janela_->lPro->setText(referencia);
  if (tipo_ == Tipo::Vendas) {
    const tRegCliCad& modulos = RegCli.Cadastro[EmpresaAtual];
    janela_->MostrarVendas(referencia, codCli_ ? codCli_() : 0);
    if (TField* f = janela_->qUltVen->FindField(QStringLiteral("codtam"))) f->Visible = modulos.CadMer_Tamanho;
    if (TField* f = janela_->qUltVen->FindField(QStringLiteral("codpad"))) f->Visible = modulos.CadMer_Padrao;
    janela_->dsUltCom->SetDataSet(nullptr);
    janela_->dsUltCom->SetDataSet(janela_->qUltVen);
  } else {
    janela_->MostrarCompras(janela_->CodigosDaReferencia(referencia));
  }
}

// At the dialog's right, with its top and height.
void AcompanhamentoItem::Posicionar() {
  const QRect moldura = dialogo_->frameGeometry();
  janela_->move(moldura.right() + 1, moldura.top());
  janela_->resize(janela_->width(), dialogo_->height());
}
