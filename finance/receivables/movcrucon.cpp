#include "finance/receivables/movcrucon.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "finance/receivables/cruzamento_contas.h"
#include "foundation/db/dataset.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/teclas_formulario.h"

TmovCruCon::TmovCruCon(QWidget* dono) : TForm(dono) {
  setObjectName(QStringLiteral("movCruCon"));
  SetCaption(QStringLiteral("Cruzamento de Contas"));
  tParPag = new Consulta(this);
  tParPag->setObjectName(QStringLiteral("tParPag"));
  dsParPag = new TDataSource(this);
  dsParPag->SetDataSet(tParPag);
  // Only the payment date and the value are shown, under the words the
  // receivables register heads them with.
  tParPag->AfterOpen = [](TDataSet& ds) {
    for (const auto& f : ds.Fields()) {
      const QString nome = f->FieldName().toLower();
      f->Visible = nome == QLatin1String("datpag") || nome == QLatin1String("vlrpag");
      if (nome == QLatin1String("datpag")) f->DisplayLabel = QStringLiteral("Pagamento");
      if (nome == QLatin1String("vlrpag")) {
        f->DisplayLabel = QStringLiteral("Valor");
        f->DisplayFormat = QStringLiteral("0.00");
      }
    }
  };
  auto* raiz = new QVBoxLayout(this);
  auto* topo = new QFormLayout;
  eCodPag = new QLineEdit(this);
  eCodPag->setObjectName(QStringLiteral("eCodPag"));
  topo->addRow(QStringLiteral("Cód Pagar:"), eCodPag);
  raiz->addLayout(topo);
  gParPag = new TDBGrid(this);
  gParPag->setObjectName(QStringLiteral("gParPag"));
  gParPag->SetReadOnly(true);
  gParPag->SetDataSource(dsParPag);
  raiz->addWidget(gParPag);
  auto* botoes = new QHBoxLayout;
  BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2 = new QPushButton(QStringLiteral("Cancelar"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  botoes->addWidget(BitBtn1);
  botoes->addWidget(BitBtn2);
  raiz->addLayout(botoes);

  OnShow = [this](TForm&) { FormShow(); };
  AoEnter(eCodPag, [this] { ListarParcelasPagar(eCodPag->text().trimmed().toInt()); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
}

void TmovCruCon::FormShow() { ListarParcelasPagar(0); }

void TmovCruCon::ListarParcelasPagar(int pagar) {
  tParPag->Close();
  tParPag->SQL = {QStringLiteral("select * from parpag where codpag = :codpag and datven between '1900-01-01' and "
                                 "'3000-01-01' order by codpag, datven, cod")};
  tParPag->SetParam(QStringLiteral("codpag"), pagar);
  tParPag->Open();
}

void TmovCruCon::BitBtn1Click() {
  if (!tParPag->Active() || tParPag->IsEmpty()) return;
  const long long pagar = tParPag->FieldByName(QStringLiteral("cod"))->AsString().toLongLong();
  if (CruzarContasPagar(CodParRec.toLongLong(), pagar)) FecharComResultado(*this, mrOk);
}
