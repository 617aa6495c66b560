#include "production/planning/rsitorpr_desenho.h"

#include <QApplication>
#include <QBitmap>
#include <QPainter>

#include "foundation/db/dataset.h"
#include "foundation/ini/caminho.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/dbgrid_modelo.h"
#include "production/planning/rsitorpr.h"

QPixmap FiguraSituacao(const char* nome) {
  QPixmap figura(ResolverCaminho(QStringLiteral("\\figuras\\") + QLatin1String(nome) + QStringLiteral(".png")));
  if (!figura.isNull()) figura.setMask(figura.createMaskFromColor(Qt::white));
  return figura;
}

QPixmap FiguraTriangulo() {
  QPixmap figura(11, 7);
  figura.fill(Qt::transparent);
  QPainter pintor(&figura);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(Qt::NoPen);
  pintor.setBrush(QColor(0, 0, 160));
  const QPointF pontas[] = {{0, 0}, {11, 0}, {5.5, 7}};
  pintor.drawPolygon(pontas, 3);
  return figura;
}

DesenhoQuadroSituacao::DesenhoQuadroSituacao(const TrelSitOrdPro& form, QObject* pai)
    : QStyledItemDelegate(pai),
      form_(form),
      naoIniciada_(FiguraSituacao("situacao_nao_iniciada")),
      foraDaComposicao_(FiguraSituacao("situacao_fora_composicao")),
      concluida_(FiguraSituacao("situacao_concluida")),
      produzindo_(FiguraSituacao("situacao_produzindo")),
      erro_(FiguraSituacao("situacao_erro")),
      atraso_(FiguraSituacao("situacao_atraso")) {}

void DesenhoQuadroSituacao::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const {
  QStyledItemDelegate::initStyleOption(opcao, indice);
  const QString campo = form_.DBGrid2->Modelo()->NomeColuna(indice.column());
  if (campo.compare(QLatin1String("Ent"), Qt::CaseInsensitive) == 0)
    opcao->text = indice.data(Qt::DisplayRole).toString().trimmed() == QLatin1String("1") ? QStringLiteral("Sim")
                                                                                          : QStringLiteral("Não");
}

void DesenhoQuadroSituacao::paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const {
  QStyleOptionViewItem o = opcao;
  const bool selecionada = o.state & QStyle::State_Selected;
  const TDBGridModelo* modelo = form_.DBGrid2->Modelo();
  if (selecionada && form_.DBGrid2->hasFocus())
    o.palette.setColor(QPalette::Text, o.palette.color(QPalette::HighlightedText));
  if (!selecionada && indice.row() == modelo->LinhaAtual()) pintor->fillRect(o.rect, QColor(224, 234, 252));
  QStyledItemDelegate::paint(pintor, o, indice);
  const QString campo = modelo->NomeColuna(indice.column());
  if (!campo.startsWith(QLatin1String("OpePro_"), Qt::CaseInsensitive)) return;
  const QColor fundo = !selecionada && indice.row() == modelo->LinhaAtual()
                           ? QColor(224, 234, 252)
                           : (selecionada ? o.palette.color(QPalette::Highlight) : o.palette.color(QPalette::Base));
  pintor->fillRect(o.rect, fundo);
  DesenharOperacao(pintor, o.rect, modelo->RecNoDaLinha(indice.row()), campo.section(u'_', 1).toInt(),
                   indice.data(Qt::DisplayRole).toString());
}

void DesenhoQuadroSituacao::DesenharOperacao(QPainter* pintor, const QRect& area, int recNo, int codOpePro,
                                             const QString& texto) const {
  const EstadoCelula e = form_.EstadoDaCelula(recNo, codOpePro);
  const auto centrada = [&](const QPixmap& p) {
    pintor->drawPixmap(area.left() + (area.width() - p.width()) / 2, area.top() + 2, p);
  };
  switch (e.figura) {
    case FiguraCelula::NaoIniciada: centrada(naoIniciada_); return;
    case FiguraCelula::ForaDaComposicao: centrada(foraDaComposicao_); return;
    case FiguraCelula::Concluida: centrada(concluida_); return;
    case FiguraCelula::Produzindo: break;
  }
  centrada(produzindo_);
  pintor->drawText(area.adjusted(7, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, texto);
  if (e.erro) pintor->drawPixmap(area.right() - 40, area.top() + 2, erro_);
  if (e.atraso) pintor->drawPixmap(area.right() - 20, area.top() + 2, atraso_);
}
