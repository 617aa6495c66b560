#include "production/planning/relmatprilot.h"

#include <QGroupBox>
#include <QPushButton>

#include "business/sql_meu.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/order.h"
#include "reports/engine/cabecalho_texto.h"
#include "ui_relmatprilot.h"

namespace {

// The collections exist only where the installation declared them (the
// table and the product's column).
bool ColecaoDeclarada() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select to_regclass('colmer') is not null and exists (select 1 from information_schema.columns "
      "where table_schema = current_schema() and table_name = 'mercador' and column_name = 'codcolmer')"));
  return r.Linhas() > 0 && TextoEm(r, 0, 0) == QLatin1String("t");
}

QString ChaveLote(const QString& a, const QString& b) { return a + QChar(0x1f) + b; }

// A quantity as the field holds it, in the session's decimal separator.
QString ComoGuardado(const Decimal& q) { return q.TextoSimples().replace(u'.', SeparadorDecimal); }

}  // namespace

TRelMatPriLot::TRelMatPriLot(QWidget* dono) : TForm(dono) {
  Ui::TRelMatPriLot ui;
  ui.setupUi(this);
  pFil = ui.pFil, eCodSecMer = ui.eCodSecMer, eCodColMer = ui.eCodColMer, eCodMer = ui.eCodMer;
  eDatPedEnt = ui.eDatPedEnt, lbOrd = ui.lbOrd, BitBtn1 = ui.BitBtn1;
  eCodSecMer->SetCampoSql(QStringLiteral("mercador.CodSecMer"));
  eCodColMer->SetCampoSql(QStringLiteral("mercador.CodColMer"));
  eCodMer->SetCampoSql(QStringLiteral("mercador.CodBar"));
  eDatPedEnt->SetCampoSql(QStringLiteral("PedEnt.Dat"));
  temColecao_ = ColecaoDeclarada();
  QStringList ordem = {QStringLiteral("mercador.codbar|Referência"), QStringLiteral("mercador.mer|Produto")};
  if (temColecao_) ordem << QStringLiteral("ColMer.ColMer|Coleção");
  ordem << QStringLiteral("SubSecMer.SubSecMer|Sub-Secao") << QStringLiteral("mercador.mer|Produto");
  lbOrd->SetItens(ordem);
  if (!temColecao_) eCodColMer->hide();
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  PrepararFormulario(*this);
  sql = QStringLiteral(
            "select ItePedEn.NumLot, ItePedEn.qua, PedEnt.dat, PedEnt.NumNot, mercador.cod as codmer, mercador.codbar, "
            "mercador.desfor, mercador.mer, mercador.codtam, mercador.codpad, padmer.padmer, %1 as colmer, "
            "subsecmer.subsecmer\n"
            "from itepeden left join pedent on pedent.cod = itepeden.codped\n"
            "left join mercador on mercador.cod = itepeden.codmer\n"
            "left join padmer on padmer.cod = mercador.codpad\n%2"
            "left join subsecmer on subsecmer.cod = mercador.codsubsecmer\n"
            "/*w*/\n"
            "and (mercador.ativo = 1 or mercador.ativo is null)\n"
            "and itepeden.numlot is not null\n"
            "/*o*/")
            .arg(temColecao_ ? QStringLiteral("colmer.colmer") : QStringLiteral("null::text"),
                 temColecao_ ? QStringLiteral("left join colmer on colmer.cod = mercador.codcolmer\n") : QString());
}

TRelMatPriLot::~TRelMatPriLot() = default;

void TRelMatPriLot::BitBtn1Click() {
  if (!LerLotes()) return;
  // Read at every consultation, so a requisition or transfer made since
  // the form opened is counted.
  LerConsumos();
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini"),
                         [this] { ImprimeSof(); });
}

bool TRelMatPriLot::LerLotes() {
  QStringList condicoes;
  for (tEditFind* e : {eCodSecMer, eCodColMer, eCodMer, eDatPedEnt}) {
    if (e->isHidden() || e->Text().trimmed().isEmpty()) continue;
    if (!e->IsValid()) return false;
    condicoes << e->Where();
  }
  // The fixed conditions follow the filters; alone they form the where clause.
  QString texto = sql;
  if (condicoes.isEmpty()) {
    texto.replace(QStringLiteral("/*w*/\nand "), QStringLiteral("where "));
  } else {
    condicoes[0] = QStringLiteral("where ") + condicoes[0].mid(3).trimmed();
    texto.replace(texto.indexOf(QStringLiteral("/*w*/")), 5, condicoes.join(u'\n'));
  }
  texto.replace(texto.indexOf(QStringLiteral("/*o*/")), 5, lbOrd->OrdemSql());
  const ResultadoPg r = ExecutarMeu(texto);
  lotes_.clear();
  for (int l = 0; l < r.Linhas(); ++l) {
    Lote b;
    b.numLot = TextoEm(r, l, 0), b.qua = ComoGuardado(DecimalEm(r, l, 1)), b.quantidade = DecimalEm(r, l, 1);
    const QDate dat = QDate::fromString(TextoEm(r, l, 2), Qt::ISODate);
    b.dat = dat.isValid() ? dat.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    b.numNot = TextoEm(r, l, 3), b.codMer = InteiroEm(r, l, 4), b.codBar = TextoEm(r, l, 5), b.mer = TextoEm(r, l, 7);
    lotes_.push_back(b);
  }
  return true;
}

void TRelMatPriLot::LerConsumos() {
  consumos_.clear();
  pecas_.clear();
  const ResultadoPg c = ExecutarMeu(QStringLiteral(
      "select itepeden.codmer codmermas, itereqma.numlot, itereqma.qua, reqmat.codpedpro, reqmat.notfis "
      "from itereqma left join itepeden on itepeden.numlot = itereqma.numlot "
      "left join reqmat on reqmat.cod = itereqma.codreqmat "
      "where itereqma.numlot is not null order by itereqma.cod, itepeden.cod"));
  for (int l = 0; l < c.Linhas(); ++l)
    consumos_[ChaveLote(TextoEm(c, l, 0), TextoEm(c, l, 1))].append(
        {TextoEm(c, l, 3), ComoGuardado(DecimalEm(c, l, 2)), TextoEm(c, l, 4), DecimalEm(c, l, 2)});
  const ResultadoPg p = ExecutarMeu(QStringLiteral(
      "select transfer.codpedpro, mercador.codbar, sum(itetra.qua) qua, max(mercador.mer) mer "
      "from itetra left join transfer on transfer.cod = itetra.codtra "
      "left join mercador on mercador.cod = itetra.codmer "
      "where transfer.sitdes = 0 group by transfer.codpedpro, mercador.codbar order by transfer.codpedpro, mercador.codbar"));
  for (int l = 0; l < p.Linhas(); ++l)
    pecas_[TextoEm(p, l, 0)].append({TextoEm(p, l, 1), TextoEm(p, l, 3), ComoGuardado(DecimalEm(p, l, 2)),
                                     DecimalEm(p, l, 2)});
}
