#include "production/planning/relitereqmat.h"

#include <QHash>
#include <QPushButton>
#include <QTableWidget>

#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/ui/grades.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/radiogroup.h"
#include "production/planning/painel_filtro_requisicao.h"
#include "reports/engine/cabecalho_texto.h"
#include "ui_relitereqmat.h"

namespace {

// The item grid's columns (and the pivot's, which keeps them).
enum ColunaItem { cCod, cCodBar, cMer, cQua, cValCus, cVal, cValCom, cCodPad, cCodTam, cCor, kColunasItem };

// A signed quantity in whole units, a half going to the even neighbour.
int InteiroPar(const Decimal& q) {
  const std::int64_t bruto = q.Bruto(), escala = 10000;
  std::int64_t inteiro = bruto / escala, resto = bruto % escala;
  if (resto < 0) resto = -resto;
  const int sinal = bruto < 0 ? -1 : 1;
  if (resto > escala / 2 || (resto == escala / 2 && (inteiro % 2) != 0)) inteiro += sinal;
  return int(inteiro);
}

// A text array literal, every element quoted.
QString ArrayTexto(const QStringList& textos) {
  QStringList el;
  for (QString t : textos)
    el << u'"' + t.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) + u'"';
  return u'{' + el.join(u',') + u'}';
}

}  // namespace

tRelIteReqMat::tRelIteReqMat(QWidget* dono) : TForm(dono) {
  Ui::tRelIteReqMat ui;
  ui.setupUi(this);
  pDad = ui.pDad, rgOrd = ui.rgOrd, bImp = ui.bImp;
  sg = new QTableWidget(this), sgImp = new QTableWidget(this);
  sg->setObjectName(QStringLiteral("sg")), sgImp->setObjectName(QStringLiteral("sgImp"));
  sg->hide(), sgImp->hide();
  rgOrd->SetItems({QStringLiteral("Referência"), QStringLiteral("Descrição")});
  rgOrd->SetColumns(2);
  rgOrd->SetItemIndex(1);
  connect(bImp, &QPushButton::clicked, this, [this] { bImpClick(); });
  PrepararFormulario(*this);
  sqlReqMat = QStringLiteral(
      "select mercador.Cod, mercador.CodBar, mercador.Mer, mercador.Uni, IteReqMa.qua as qua, IteReqMa.Val as val, "
      "IteReqMa.Qua*IteReqMa.Val as ValCom, mercador.codpad, mercador.codtam, ReqMat.EntSai, ReqMat.CodCenCus\n"
      "from IteReqMa left join ReqMat on ReqMat.cod  = IteReqMa.CodReqMat\n"
      "left join Mercador on Mercador.cod = IteReqMa.codmer\n"
      "/*w*/\n"
      "/*o*/");
}

tRelIteReqMat::~tRelIteReqMat() = default;

void tRelIteReqMat::bImpClick() {
  if (!LerItens()) {
    ExibirMensagem(QStringLiteral("Nenhum item encontrado na filtragem usada"), QStringLiteral("Reformule sua filtragem"),
                   4, 1);
    return;
  }
  PrepararImpressao();
  avisouTamanhos_ = false;
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\MovCai.ini"), [this] { ImprimeSof(); });
  LisDadCat.Limpar();
}

bool tRelIteReqMat::LerItens() {
  const CondicoesRequisicao c = pDad->Condicoes();
  const QString ordem =
      rgOrd->ItemIndex() == 0 ? QStringLiteral("order by codbar,codpad") : QStringLiteral("order by mer,codpad");
  const ResultadoPg r = ExecutarMeu(c.Montar(sqlReqMat, ordem), c.Valores());
  if (r.Linhas() == 0) return false;
  LisDadCat.Limpar();
  tQuaRef.clear();
  // The items of one variant and unit value are added up here, in order of
  // first appearance: the size pivot then nets them out the same way, over
  // a row per variant instead of a row per item.
  struct Variante {
    QStringList celulas;
    Decimal qua;
  };
  std::vector<Variante> variantes;
  QHash<QString, int> indice;
  for (int l = 0; l < r.Linhas(); ++l) {
    // Entries and outputs alike are signed the same way whatever the case
    // of the stored letter, so both requisition reports add up alike.
    const bool saida = SaidaRequisicao(TextoEm(r, l, 9));
    const Decimal qua = DecimalEm(r, l, 4), val = DecimalEm(r, l, 5), valCom = DecimalEm(r, l, 6);
    const QString codCenCus = TextoEm(r, l, 10), codBar = TextoEm(r, l, 1);
    const QString chave = codBar + u'\x1f' + TextoEm(r, l, 7) + u'\x1f' + TextoEm(r, l, 8) + u'\x1f' + val.Formatar(4, false);
    const int posicao = indice.value(chave, -1) >= 0 ? indice.value(chave) : int(variantes.size());
    if (posicao == int(variantes.size())) {
      indice.insert(chave, posicao);
      variantes.push_back({{TextoEm(r, l, 0), codBar, TextoEm(r, l, 2), QString(), QString(), val.Formatar(4, false),
                            QString(), TextoEm(r, l, 7), TextoEm(r, l, 8)},
                           Decimal()});
    }
    variantes[posicao].qua += saida ? -qua : qua;
    TotalCentroCusto& t = LisDadCat.De(codCenCus);
    t.quantidade += InteiroPar(saida ? -qua : qua);
    t.valorVenda += val;
    t.valorTotal += valCom;
    if (saida) tQuaRef.insert({codCenCus, codBar});
  }
  sg->clear();
  sg->setColumnCount(kColunasItem);
  sg->setHorizontalHeaderLabels({"Cod", "codbar", "Mer", "Qua", "ValCus", "Val", "ValCom", "CodPad", "CodTam", ""});
  sg->setRowCount(int(variantes.size()));
  for (int l = 0; l < int(variantes.size()); ++l) {
    Variante& v = variantes[l];
    v.celulas[cQua] = v.qua.Formatar(4, false);
    v.celulas[cValCom] = (v.qua * ConverterMoeda(v.celulas[cVal])).Formatar(4, false);
    for (int c2 = 0; c2 < cCor; ++c2) sg->setItem(l, c2, new QTableWidgetItem(v.celulas[c2]));
  }
  return true;
}

void tRelIteReqMat::PrepararImpressao() {
  GerarGradeTamanhos(sg, sgImp, false, cCodBar, cCodPad, 15, cCodTam, cQua, cVal, -1, cValCom, -1);
  const ResultadoPg cores = ExecutarMeu(QStringLiteral("select cod, padmer from padmer"));
  QHash<QString, QString> nomes;
  for (int l = 0; l < cores.Linhas(); ++l) nomes.insert(TextoEm(cores, l, 0), TextoEm(cores, l, 1));
  for (int l = 0; l < sgImp->rowCount(); ++l) {
    const QString codPad = sgImp->item(l, cCodPad) ? sgImp->item(l, cCodPad)->text() : QString();
    sgImp->setItem(l, cCor, new QTableWidgetItem(nomes.value(codPad)));
  }
  OrdenarGrade(sgImp, {rgOrd->ItemIndex() == 0 ? cCodBar : cMer, cCor}, 0);
  // The sizes each printed reference has in the product register.
  QStringList referencias;
  for (int l = 0; l < sgImp->rowCount(); ++l) referencias << sgImp->item(l, cCodBar)->text();
  referencias.removeDuplicates();
  tamanhosReferencia_.clear();
  const ResultadoPg tamanhos = ExecutarMeu(
      QStringLiteral("select distinct codbar, codtam from mercador where codbar = any($1::text[]) and codtam is not null"),
      {ArrayTexto(referencias)});
  for (int l = 0; l < tamanhos.Linhas(); ++l)
    tamanhosReferencia_.insert({TextoEm(tamanhos, l, 0), TextoEm(tamanhos, l, 1)});
}
