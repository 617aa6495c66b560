// The printed price list: the grid's rows as they stand (order and filter),
// the options of "Imprimir Tabela de Preço", the lines of lista_precos.h,
// then the bands pNiv1 (section), pNiv2 (sub-section) and pNiv3 (item and,
// after two empty ones, the table's observation) of \ini\TabPre.ini.
#include <QCheckBox>
#include <QMap>
#include <QSpinBox>
#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/sessao/sessao.h"
#include "masterdata/prices/cadtabpre.h"
#include "masterdata/prices/movimptabpre.h"
#include "masterdata/prices/movseltabpre.h"
#include "reports/engine/rsof1.h"

namespace {
QString TextoGradeImpTabPre(const TDataSet& t, int recNo, const char* campo) {
  const TField* f = t.FindField(QString::fromLatin1(campo));
  return f ? t.ValorNaLinha(recNo, f).toString().trimmed() : QString();
}

Decimal DecimalGradeImpTabPre(const TDataSet& t, int recNo, const char* campo) {
  return Decimal::LerSimples(TextoGradeImpTabPre(t, recNo, campo)).value_or(Decimal());
}

std::vector<ItemListaPrecos> ItensGradeImpTabPre(const TDataSet& t) {
  std::vector<ItemListaPrecos> itens;
  const int n = t.RecordCount();
  itens.reserve(n);
  for (int r = 1; r <= n; ++r) {
    ItemListaPrecos i;
    i.CodBar = TextoGradeImpTabPre(t, r, "CodBar");
    i.Mer = TextoGradeImpTabPre(t, r, "Mer");
    i.Uni = TextoGradeImpTabPre(t, r, "Uni");
    i.CodTam = TextoGradeImpTabPre(t, r, "CodTam");
    i.CodGra = TextoGradeImpTabPre(t, r, "CodGra");
    i.CodPad = TextoGradeImpTabPre(t, r, "CodPad");
    i.Pad = TextoGradeImpTabPre(t, r, "Pad");
    i.Mar = TextoGradeImpTabPre(t, r, "Mar");
    i.SecMer = TextoGradeImpTabPre(t, r, "SecMer");
    i.CodSecMer = TextoGradeImpTabPre(t, r, "CodSecMer").toInt();
    i.CodSubSecMer = TextoGradeImpTabPre(t, r, "CodSubSecMer").toInt();
    i.ValVen = DecimalGradeImpTabPre(t, r, "ValVen");
    i.ValPro = DecimalGradeImpTabPre(t, r, "ValPro");
    i.ValCus = DecimalGradeImpTabPre(t, r, "ValCus");
    i.EstEst = DecimalGradeImpTabPre(t, r, "EstEst");
    itens.push_back(std::move(i));
  }
  return itens;
}

// The section and sub-section of a printed line, through its reference (a
// group key that is no reference has none).
struct SecaoImpTabPre {
  bool achou = false;
  QString codSec, secMer, codSubSec, subSecMer;
};

SecaoImpTabPre SecaoDaReferenciaImpTabPre(const QString& referencia) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.codsecmer, s.secmer, m.codsubsecmer, ss.subsecmer from mercador m"
                     " left join secmer s on s.cod = m.codsecmer left join subsecmer ss on ss.cod = m.codsubsecmer"
                     " where m.codbar = $1 order by m.cod limit 1"),
      {referencia});
  if (!r.Linhas()) return {};
  return {true, TextoEm(r, 0, 0), TextoEm(r, 0, 1).trimmed(), TextoEm(r, 0, 2), TextoEm(r, 0, 3).trimmed()};
}

// The registered sizes in their order, when the company's products have sizes.
std::optional<QStringList> TamanhosImpTabPre() {
  if (!RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho) return std::nullopt;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select tam from tamanho order by ord, tam"), {});
  QStringList tamanhos;
  for (int l = 0; l < r.Linhas(); ++l) tamanhos << TextoEm(r, l, 0).trimmed();
  return tamanhos;
}

void ImprimirLinhasImpTabPre(tRelSof1& r, TDataSet& tabela, const std::vector<LinhaListaPrecos>& linhas,
                             const OpcoesListaPrecos& o) {
  const QStringList nomesNivel{QStringLiteral("CodBar"), QStringLiteral("Mer")};
  const QStringList nomesItem{QStringLiteral("CodBar"), QStringLiteral("Mer"),     QStringLiteral("Uni"),
                              QStringLiteral("ValVen"), QStringLiteral("Tamanhos"), QStringLiteral("CodPad"),
                              QStringLiteral("Pad"),    QStringLiteral("CodGra"),   QStringLiteral("CodTam"),
                              QStringLiteral("Mar"),    QStringLiteral("ValCus")};
  r.ImprimeCabecalho(true, {&tabela}, {QString()}, {QString()});
  QMap<QString, SecaoImpTabPre> secoes;
  std::optional<QString> secaoAnterior, subSecaoAnterior;
  for (const LinhaListaPrecos& l : linhas) {
    if (o.exibirSecao || o.exibirSubSecao) {
      if (!secoes.contains(l.item.CodBar)) secoes.insert(l.item.CodBar, SecaoDaReferenciaImpTabPre(l.item.CodBar));
      const SecaoImpTabPre& s = secoes[l.item.CodBar];
      if (o.exibirSecao && s.achou && secaoAnterior != s.codSec) {
        r.ImpArray(nomesNivel, {s.codSec, s.secMer}, r.pNiv1);
        secaoAnterior = s.codSec;
        subSecaoAnterior.reset();
      }
      if (o.exibirSubSecao && s.achou && subSecaoAnterior != s.codSubSec) {
        r.ImpArray(nomesNivel, {s.codSubSec, s.subSecMer}, r.pNiv2);
        subSecaoAnterior = s.codSubSec;
      }
    }
    const ItemListaPrecos& i = l.item;
    r.ImpArray(nomesItem,
               {i.CodBar, i.Mer, i.Uni, l.preco.trimmed(), l.tamanhos, i.CodPad, i.Pad, i.CodGra, i.CodTam, i.Mar,
                i.ValCus.Formatar(2)},
               r.pNiv3);
  }
  r.ImpArray({}, {}, r.pNiv3);
  r.ImpArray({}, {}, r.pNiv3);
  const TField* obs = tabela.FindField(QStringLiteral("Obs"));
  if (obs && !obs->IsNull())
    for (const QString& linha : obs->AsString().split(u'\n'))
      r.ImpArray({QStringLiteral("Obs")}, {QString(linha).remove(u'\r')}, r.pNiv3);
  r.finalizar(true);
}
}  // namespace

void TcadTabPre::ImprimirTabela() {
  PostarGrade();
  TmovImpTabPre opcoes(this);
  if (cbPro->isChecked()) {
    opcoes.cbTroPro->setChecked(true);
    opcoes.cbTroPro->setEnabled(false);
  }
  const int resultado = opcoes.ShowModal();
  SalvarEstadoDialogo(opcoes);
  if (resultado != mrOk) return;
  OpcoesListaPrecos o = opcoes.Opcoes();
  o.tamanhos = TamanhosImpTabPre();
  std::vector<LinhaListaPrecos> linhas = MontarLinhasListaPrecos(ItensGradeImpTabPre(*tEst), o);
  if (opcoes.cbSel->isChecked() && !linhas.empty()) {
    TmovSelTabPre selecao(linhas, this);
    if (selecao.ShowModal() != mrOk) return;
    linhas = selecao.Marcadas();
  }
  if (linhas.empty()) return;
  auto motor = std::make_unique<tRelSof1>();
  tRelSof1* r = motor.get();
  motor->Arquivo = PastaSistema + QStringLiteral("\\ini\\TabPre.ini");
  motor->Carregar();
  const int primeira = opcoes.eNumPag->value();
  if (primeira > 0) motor->NumPag = primeira - 1;
  motor->Proc = [r, this, &linhas, o] { ImprimirLinhasImpTabPre(*r, *p, linhas, o); };
  motor->Proc();
  motor->ShowModal();
}
