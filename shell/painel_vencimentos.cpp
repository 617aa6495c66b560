#include "shell/painel_vencimentos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formato_n.h"
#include "foundation/ui/calen.h"
#include "shell/filtro_vencimentos.h"

namespace {
const QString kConfigIni = QStringLiteral("\\ini\\config.ini");
constexpr int Largura = 340;
constexpr int Altura = 300;

// Walks the rows without the grid following, and goes back to the first.
Decimal Somar(Consulta& q, const QString& campo) {
  Decimal total;
  const TField* f = q.FindField(campo);
  if (!f) return total;
  q.DisableControls();
  for (q.First(); !q.Eof(); q.Next()) total += f->AsCurrency();
  q.First();
  q.EnableControls();
  return total;
}
}  // namespace

PainelVencimentos::PainelVencimentos(QWidget* pai, const DefinicaoVencimentos& definicao)
    : PainelConsulta(pai, definicao.painel, definicao.titulo, Largura, Altura), def_(definicao) {
  filtro_ = new QComboBox(this);
  filtro_->setObjectName(def_.filtro);
  filtro_->addItems(ItensFiltroVencimento());
  filtro_->setCurrentIndex(-1);
  filtro_->setAccessibleName(def_.titulo + QStringLiteral(" - vencimento"));
  soma_ = new QLineEdit(this);
  soma_->setObjectName(def_.soma);
  soma_->setReadOnly(true);
  soma_->setAlignment(Qt::AlignRight);
  soma_->setAccessibleName(def_.titulo + QStringLiteral(" - total"));
  auto* linha = new QHBoxLayout;
  linha->addWidget(filtro_, 1);
  linha->addWidget(soma_, 1);
  Layout()->addLayout(linha);
  parcelas_ = NovaConsulta(def_.parcelas);
  cheques_ = NovaConsulta(def_.cheques);
  AdicionarGrade(parcelas_, def_.colunasParcelas, def_.titulo + QStringLiteral(" - parcelas"));
  AdicionarGrade(cheques_, def_.colunasCheques, def_.titulo + QStringLiteral(" - cheques"));
  // A choice in the list is a click and then a change, as the box's
  // handlers expect (the click saves the date that the change reads).
  connect(filtro_, &QComboBox::activated, this, [this] {
    FiltroClicado();
    FiltroMudou();
  });
}

QString PainelVencimentos::Secao() const { return window()->objectName() + u'.' + Pg.gCodUsuario; }

void PainelVencimentos::FiltroMudou() {
  const int item = filtro_->currentIndex();
  const QDate hoje = Relogio::Hoje();
  QDate ate;
  if (item == fvAte) {
    ate = DataAte(LerValorIni(kConfigIni, Secao(), def_.filtro + QStringLiteral("Data")), hoje);
    filtro_->setItemText(fvAte, LegendaAte(ate));
  }
  if (!isHidden()) {
    AbrirComCondicao(*parcelas_, def_.sqlParcelas, CondicaoVencimento(item, QStringLiteral("datven"), hoje, ate));
    AbrirComCondicao(*cheques_, def_.sqlCheques, CondicaoVencimento(item, QStringLiteral("datpre"), hoje, ate));
    const Decimal total = Somar(*parcelas_, QStringLiteral("vlrpag")) + Somar(*cheques_, QStringLiteral("vlr"));
    soma_->setText(FormatoN(static_cast<long double>(total.Bruto()) / Decimal::Escala, 10));
  }
  GravarValorIni(kConfigIni, Secao(), def_.filtro, QString::number(item));
}

void PainelVencimentos::FiltroClicado() {
  if (filtro_->currentIndex() != fvAte) return;
  const QString chave = def_.filtro + QStringLiteral("Data");
  const QString escolhida = AbrirCalendario(LerValorIni(kConfigIni, Secao(), chave));
  if (!escolhida.isEmpty()) GravarValorIni(kConfigIni, Secao(), chave, escolhida);
}

void PainelVencimentos::RestaurarFiltro() {
  bool ok = false;
  const int item = LerValorIni(kConfigIni, Secao(), def_.filtro, QStringLiteral("-1")).toInt(&ok);
  filtro_->setCurrentIndex(ok ? item : -1);
  FiltroMudou();
}
