#include "masterdata/products/movinspadmer.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <functional>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/identificador.h"
#include "foundation/erros.h"
#include "foundation/geral/dicionario_leitura.h"
#include "foundation/ui/delegado_texto_proprio.h"
#include "ui_movinspadmer.h"

namespace {

// Code at the left edge, the name 7 "M" widths further.
class DuasColunasPadMer : public DelegadoTextoProprio {
public:
  using DelegadoTextoProprio::DelegadoTextoProprio;

protected:
  void PintarTexto(QPainter& pintor, const QStyleOptionViewItem& o, const QString& texto,
                   const QRect& area) const override {
    const int recuo = 7 * o.fontMetrics.horizontalAdvance(u'M');
    pintor.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, texto.section(u'\t', 0, 0));
    pintor.drawText(area.adjusted(recuo, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texto.section(u'\t', 1));
  }
};

void MarcarTodosPadMer(QListWidget& lista, const std::function<Qt::CheckState(Qt::CheckState)>& nova) {
  for (int i = 0; i < lista.count(); ++i) lista.item(i)->setCheckState(nova(lista.item(i)->checkState()));
}

// Only names the dictionary declares reach the SQL.
void ConferirNomesPadMer(const QString& tabela, const QString& campo) {
  const LeituraDicionario dic;
  bool declarada = false;
  for (const QString& t : dic.Tabelas()) declarada = declarada || t.compare(tabela, Qt::CaseInsensitive) == 0;
  if (!declarada || !dic.TemCampo(tabela, campo) || !dic.TemCampo(tabela, QStringLiteral("cod")))
    throw tMeuErro(QStringLiteral("Tabela ou campo não encontrado no dicionário: ") + tabela + u'.' + campo);
}

}  // namespace

TmovInsPadMer::TmovInsPadMer(QWidget* dono) : TForm(dono) {
  Ui::TmovInsPadMer ui;
  ui.setupUi(this);
  clPadMer = ui.clPadMer;
  bTod = ui.bTod;
  bNen = ui.bNen;
  bInv = ui.bInv;
  bOk = ui.bOk;
  bCan = ui.bCan;
  clPadMer->setItemDelegate(new DuasColunasPadMer(clPadMer));
  connect(bTod, &QPushButton::clicked, this, [this] { MarcarTodosPadMer(*clPadMer, [](Qt::CheckState) { return Qt::Checked; }); });
  connect(bNen, &QPushButton::clicked, this, [this] { MarcarTodosPadMer(*clPadMer, [](Qt::CheckState) { return Qt::Unchecked; }); });
  connect(bInv, &QPushButton::clicked, this, [this] {
    MarcarTodosPadMer(*clPadMer, [](Qt::CheckState s) { return s == Qt::Checked ? Qt::Unchecked : Qt::Checked; });
  });
  connect(bOk, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrOk); });
  connect(bCan, &QPushButton::clicked, this, [this] { FecharComResultado(*this, mrCancel); });
  OnShow = [this](TForm&) { Listar(); };
}

void TmovInsPadMer::Listar() {
  ConferirNomesPadMer(tabela, campo);
  Consulta q;
  q.SetConnection(Conexao);
  q.SQL << QStringLiteral("select cod, ") + Identificador(campo) + QStringLiteral(" from ") + Identificador(tabela) +
               QStringLiteral(" order by ") + Identificador(campo);
  q.Open();
  clPadMer->clear();
  for (q.First(); !q.Eof(); q.Next()) {
    auto* item = new QListWidgetItem(q.Fields()[0]->AsString().trimmed() + u'\t' + q.Fields()[1]->AsString().trimmed(),
                                     clPadMer);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

QStringList TmovInsPadMer::CodigosMarcados() const {
  QStringList codigos;
  for (int i = 0; i < clPadMer->count(); ++i)
    if (clPadMer->item(i)->checkState() == Qt::Checked) codigos << clPadMer->item(i)->text().section(u'\t', 0, 0);
  return codigos;
}
