#include "production/orders/requests/movinscom.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/objeto_pesquisa.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/auxiliar_campo.h"
#include "ui_movinscom.h"

namespace {
const QString ArquivoConfigInsCom = QStringLiteral("\\ini\\config.ini");
// End of production: no input is entered into it.
constexpr int EtapaFimProducao = 2;
}  // namespace

TmovInsCom::TmovInsCom(QWidget* dono) : TForm(dono) {
  KeyPreview = true;
  Ui::TmovInsCom ui;
  ui.setupUi(this);
  eCodMer = ui.eCodMer, eMer = ui.eMer, eQua = ui.eQua, eCodEtaProMer = ui.eCodEtaProMer, eDesEta = ui.eDesEta;
  MarcarCaixaDeReferencia(eCodMer);
  bIns = ui.bIns, bCan = ui.bCan;
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, [this] { Habilitar(); });
  connect(eCodMer, &QLineEdit::textChanged, this, [this] { BuscarMercadoria(); });
  connect(eCodEtaProMer, &QLineEdit::textChanged, this, [this] { BuscarEtapa(); });
  connect(bIns, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  OnShow = [this](TForm&) {
    eCodMer->setText(LerValorIni(ArquivoConfigInsCom, QStringLiteral("movInsCom"), QStringLiteral("Cod")));
    eCodMer->selectAll();
    eCodMer->setFocus();
    Habilitar();
    Timer1->start();
  };
  OnCloseQuery = [this](TForm&) { return PodeFechar(); };
  OnClose = [this](TForm&, TCloseAction&) {
    Timer1->stop();
    GravarValorIni(ArquivoConfigInsCom, QStringLiteral("movInsCom"), QStringLiteral("Cod"), eCodMer->text());
  };
  OnKeyDown = [this](TForm&, int& tecla, Qt::KeyboardModifiers) { Teclas(tecla); };
  BuscarMercadoria();
}

Decimal TmovInsCom::Quantidade() const { return Decimal::DeDouble(ConverterReal(eQua->text())); }

std::optional<int> TmovInsCom::CodigoEtapa() const {
  if (tipEta_ < 0) return std::nullopt;
  return eCodEtaProMer->text().trimmed().toInt();
}

void TmovInsCom::BuscarMercadoria() {
  const QString ref = eCodMer->text().trimmed();
  codMer_ = 0;
  eMer->clear();
  if (ref.isEmpty()) return;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod, coalesce(mer, '') from mercador where codbar = $1 order by cod limit 1"),
                  {ref});
  if (r.Linhas() == 0) return;
  codMer_ = InteiroEm(r, 0, 0);
  eMer->setText(TextoEm(r, 0, 1));
}

void TmovInsCom::BuscarEtapa() {
  tipEta_ = -1;
  const QString codigo = eCodEtaProMer->text().trimmed();
  if (codigo.isEmpty()) {
    eDesEta->clear();
    return;
  }
  QStringList resultado;
  const int achou = BuscarRegistroPorChave(QStringLiteral("EtaProMe"), {QStringLiteral("cod")}, resultado,
                                           {QStringLiteral("EtaProMer"), QStringLiteral("Tip")}, {codigo});
  if (achou < 0) {
    ExibirMensagem(QStringLiteral("Erro ao localizar Etapa"), UltimaMensagemErro, 1, 1);
    return;
  }
  if (achou == 0) {
    eDesEta->setText(QStringLiteral("não encontrado"));
    return;
  }
  for (const QString& par : resultado) {
    const QString campo = par.section(u'=', 0, 0), valor = par.section(u'=', 1);
    if (campo.compare(QLatin1String("EtaProMer"), Qt::CaseInsensitive) == 0) eDesEta->setText(valor.trimmed());
    if (campo.compare(QLatin1String("Tip"), Qt::CaseInsensitive) == 0) tipEta_ = valor.toInt();
  }
  if (tipEta_ < 0) tipEta_ = 0;
}

void TmovInsCom::Habilitar() { bIns->setEnabled(codMer_ > 0 && ConverterReal(eQua->text()) != 0.0); }

bool TmovInsCom::PodeFechar() {
  if (tipEta_ != EtapaFimProducao) return true;
  ExibirMensagem(QStringLiteral("Erro ao Inserir Item"),
                 QStringLiteral("A etapa informada não pode ser do tipo|\"Fim de Produção\""), 1, 1);
  eCodEtaProMer->setFocus();
  return false;
}

void TmovInsCom::Teclas(int& tecla) {
  QWidget* foco = focusWidget();
  if (tecla == Qt::Key_F3 && foco) {
    AbrirAuxiliarCampo(foco);
    tecla = 0;
  } else if (tecla == Qt::Key_Escape && foco == eCodMer) {
    tecla = 0;
    SetModalResult(mrCancel);
  } else if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
    tecla = 0;
    if (foco == eCodMer) eQua->setFocus();
    else if (foco == eQua) (eQua->text().trimmed().isEmpty() ? eCodMer : eCodEtaProMer)->setFocus();
    else if (foco == eCodEtaProMer && bIns->isEnabled()) bIns->setFocus();
  }
}
