// The working grid of the price-table form: its fields, loading it from the
// table's items, editing a price (and carrying it to the same reference,
// grade and table), deleting an item, the adding of products and the
// locate edits.
#include <QAction>
#include <algorithm>
#include <QCheckBox>
#include <QFont>
#include <QLineEdit>

#include "business/custo.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/datasource.h"
#include "foundation/ui/dbgrid.h"
#include "masterdata/prices/cadtabpre.h"
#include "masterdata/prices/movinstabpre.h"
#include "masterdata/prices/tabela_preco.h"

namespace {
struct CampoGradeTabPre {
  const char* nome;
  TFieldType tipo;
  int size;
  const char* legenda;   // nullptr: hidden
  int largura;
  const char* formato;
};

const CampoGradeTabPre kCamposGradeTabPre[] = {
    {"CodTabPre", TFieldType::ftInteger, 0, nullptr, 0, ""},
    {"TabPre", TFieldType::ftString, 25, "Tabela", 15, ""},
    {"codmer", TFieldType::ftInteger, 0, nullptr, 0, ""},
    {"CodBar", TFieldType::ftString, 23, "Referência", 13, ""},
    {"Mer", TFieldType::ftString, 60, "Mercadoria", 30, ""},
    {"Uni", TFieldType::ftString, 2, "Und", 2, ""},
    {"CodTam", TFieldType::ftString, 4, "Tam", 4, ""},
    {"CodGra", TFieldType::ftInteger, 0, "Grd", 4, ""},
    {"CodPad", TFieldType::ftString, 6, "Cód.Pad", 6, ""},
    {"Pad", TFieldType::ftString, 30, "Padrão", 15, ""},
    {"ValVen", TFieldType::ftNumeric, 0, "Vlr Venda", 10, "0.00"},
    {"PorCom", TFieldType::ftNumeric, 0, "%Com", 6, "0.00"},
    {"ValPro", TFieldType::ftNumeric, 0, "Vlr Promoção", 10, "0.00"},
    {"ValCus", TFieldType::ftNumeric, 0, "Custo", 10, "0.00"},
    {"CodSecMer", TFieldType::ftInteger, 0, nullptr, 0, ""},
    {"CodSubSecMer", TFieldType::ftInteger, 0, nullptr, 0, ""},
    {"Mar", TFieldType::ftString, 30, "Marca", 15, ""},
    {"EstEst", TFieldType::ftNumeric, 0, nullptr, 0, ""},
    {"Ord", TFieldType::ftInteger, 0, nullptr, 0, ""},
    {"SecMer", TFieldType::ftString, 30, nullptr, 0, ""},
};

// The items with their products; colour, size order, brand, section and
// table joined here, never looked up row by row.
const char* const kSqlGradeTabPre =
    "select i.codtabpre, t.tabpre, i.codmer, m.codbar, m.mer, m.uni, m.codtam, m.gra as codgra, m.codpad,"
    " pm.padmer as pad, i.valven, i.porcom, i.valpro, m.valcus, m.codsecmer, m.codsubsecmer, ma.mar,"
    " (select sum(e.estest) from iteest e where e.codmer = m.cod) as estest, tm.ord, s.secmer"
    " from itetabpr i join tabpre t on t.cod = i.codtabpre"
    " left join mercador m on m.cod = i.codmer"
    " left join padmer pm on pm.cod = m.codpad"
    " left join tamanho tm on tm.tam = m.codtam"
    " left join marca ma on ma.cod = m.codmar"
    " left join secmer s on s.cod = m.codsecmer"
    " where (m.ativo = 1 or m.ativo is null)";

QString ChaveItemTabPre(const TDataSet& t) {
  return t.FieldByName(QStringLiteral("CodBar"))->AsString() + u'|' + t.FieldByName(QStringLiteral("CodGra"))->AsString() +
         u'|' + t.FieldByName(QStringLiteral("CodTabPre"))->AsString();
}

std::optional<Decimal> DecimalOuVazioTabPre(const TField* f) {
  if (f->IsNull()) return std::nullopt;
  return f->AsCurrency();
}

[[noreturn]] void AbandonarTabPre() { throw tMeuErro(QStringLiteral("SemMensagem")); }

// While the grid is rewritten: the form's flag raised and the grid's
// controls held, both given back however the work ends.
class GradeOcupadaTabPre {
public:
  GradeOcupadaTabPre(bool& marca, TDataSet& grade) : marca_(marca), grade_(grade) {
    marca_ = true;
    grade_.DisableControls();
  }
  ~GradeOcupadaTabPre() {
    marca_ = false;
    grade_.EnableControls();
  }
  GradeOcupadaTabPre(const GradeOcupadaTabPre&) = delete;
  GradeOcupadaTabPre& operator=(const GradeOcupadaTabPre&) = delete;

private:
  bool& marca_;
  TDataSet& grade_;
};
}  // namespace

void TcadTabPre::PrepararGrade() {
  for (const CampoGradeTabPre& c : kCamposGradeTabPre) {
    TField* f = tEst->AdicionarCampo(QString::fromLatin1(c.nome), c.tipo, c.size);
    f->Visible = c.legenda != nullptr;
    if (c.legenda) f->DisplayLabel = QString::fromUtf8(c.legenda);
    f->DisplayWidth = c.largura;
    f->DisplayFormat = QString::fromLatin1(c.formato);
  }
  tEst->FieldByName(QStringLiteral("ValCus"))->ReadOnly = true;
  TField* lucro = tEst->AdicionarCampoCalculado(QStringLiteral("PorLucRea"), TFieldType::ftFloat);
  lucro->DisplayLabel = QStringLiteral("%Lucro");
  lucro->DisplayFormat = QStringLiteral("0.00");
  lucro->DisplayWidth = 7;
  tEst->OnCalcFields = [this](TDataSet& ds) {
    ds.FieldByName(QStringLiteral("PorLucRea"))
        ->SetAsFloat(CalcularMargemLucro(vLucSobValVen, ds.FieldByName(QStringLiteral("ValVen"))->AsCurrency(),
                                         ds.FieldByName(QStringLiteral("ValCus"))->AsCurrency()));
  };
  tEst->BeforeInsert = [this](TDataSet&) {
    if (!carregando_ && !VerificarPermissao(QStringLiteral("InsIte"), QStringLiteral("CadTabPre"),
                                            QStringLiteral("Não tem permissão de inserir")))
      AbandonarTabPre();
  };
  tEst->BeforeEdit = [this](TDataSet&) { AntesEditar(); };
  tEst->AfterPost = [this](TDataSet&) { DepoisPostar(); };
  tEst->AfterCancel = [this](TDataSet&) { Edicao = false; };
  tEst->BeforeDelete = [this](TDataSet&) { AntesExcluir(); };
}

// Columns by the company's switches and the user's access keys.
void TcadTabPre::AjustarColunas() {
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  const bool cores = empresa.CadMer_Padrao, tamanhos = empresa.CadMer_Tamanho;
  tEst->FieldByName(QStringLiteral("CodPad"))->Visible = cores;
  tEst->FieldByName(QStringLiteral("Pad"))->Visible = cores;
  tEst->FieldByName(QStringLiteral("CodTam"))->Visible = tamanhos;
  tEst->FieldByName(QStringLiteral("CodGra"))->Visible = tamanhos;
  cbAut->setVisible(tamanhos);
  QFont fonte = DBGrid2->font();
  fonte.setPointSize(cores || tamanhos ? 8 : 11);
  DBGrid2->setFont(fonte);
  tEst->FieldByName(QStringLiteral("ValCus"))->Visible = VerificarAcesso(QStringLiteral("VisValCus"), false);
  tEst->FieldByName(QStringLiteral("PorLucRea"))->Visible = VerificarAcesso(QStringLiteral("VisLuc"), false);
  tEst->FieldByName(QStringLiteral("TabPre"))->Visible = vUmaTab == 0;
}

void TcadTabPre::PostarGrade() {
  if (tEst->Active() && tEst->Editando()) tEst->Post();
}

void TcadTabPre::dspDataChange(QObject* sender) {
  if (sender && !recarregaLigada_) return;
  if (vUmaRef == 1 && vCodBar.isEmpty()) return;
  PostarGrade();
  const TField* cod = p->Active() ? p->FindField(QStringLiteral("Cod")) : nullptr;
  const int atual = cod && !p->IsEmpty() && !cod->IsNull() ? cod->AsInteger() : 0;
  if (sender && atual == vCodAtu) return;
  vCodAtu = atual;
  CarregarGrade();
}

void TcadTabPre::CarregarGrade() {
  Consulta q;
  q.SQL << QString::fromLatin1(kSqlGradeTabPre);
  if (vUmaTab == 1) {
    q.SQL << QStringLiteral(" and i.codtabpre = :tabela");
    q.SetParam(QStringLiteral("tabela"), vCodAtu);
  } else {
    q.SQL << QStringLiteral(" and (t.ativo is null or t.ativo <> 0)");
  }
  if (!vCodBar.isEmpty()) {
    q.SQL << QStringLiteral(" and m.codbar = :referencia");
    q.SetParam(QStringLiteral("referencia"), vCodBar);
  }
  q.SQL << QStringLiteral(" order by i.codtabpre");
  q.Open();
  {
    GradeOcupadaTabPre ocupada(carregando_, *tEst);
    if (!tEst->Active()) tEst->Open();
    tEst->Esvaziar();
    tEst->CopiarRegistros(q);
    tEst->First();
  }
  tEst->Refresh();
}

void TcadTabPre::AntesEditar() {
  if (carregando_ || EstaNoLoop) return;
  if (!VerificarPermissao(QStringLiteral("AltIte"), QStringLiteral("CadTabPre"),
                          QStringLiteral("Não tem permissão de alterar")))
    AbandonarTabPre();
  Edicao = true;
  ValAnt = ChaveItemTabPre(*tEst);
}

// The edited row's prices go to its item; with cbAut also to every item of
// the same reference, grade and table, whose grid rows take them too.
void TcadTabPre::DepoisPostar() {
  if (!Edicao || EstaNoLoop) return;
  Edicao = false;
  PrecoItemTabela preco{DecimalOuVazioTabPre(tEst->FieldByName(QStringLiteral("ValVen"))),
                        DecimalOuVazioTabPre(tEst->FieldByName(QStringLiteral("PorCom"))),
                        DecimalOuVazioTabPre(tEst->FieldByName(QStringLiteral("ValPro")))};
  const int tabela = tEst->FieldByName(QStringLiteral("CodTabPre"))->AsInteger();
  const int codMer = tEst->FieldByName(QStringLiteral("codmer"))->AsInteger();
  const bool propagar = cbAut->isChecked();
  GravarPrecoItemTabela(tabela, codMer, preco, propagar);
  if (propagar) CarregarPropagacao();
}

void TcadTabPre::CarregarPropagacao() {
  const QString chave = ChaveItemTabPre(*tEst);
  const int codMer = tEst->FieldByName(QStringLiteral("codmer"))->AsInteger();
  const QString nomes[] = {QStringLiteral("ValVen"), QStringLiteral("PorCom"), QStringLiteral("ValPro")};
  const QString campos[] = {tEst->FieldByName(nomes[0])->AsString(), tEst->FieldByName(nomes[1])->AsString(),
                            tEst->FieldByName(nomes[2])->AsString()};
  GradeOcupadaTabPre ocupada(EstaNoLoop, *tEst);
  for (tEst->First(); !tEst->Eof(); tEst->Next()) {
    if (ChaveItemTabPre(*tEst) != chave || tEst->FieldByName(QStringLiteral("codmer"))->AsInteger() == codMer)
      continue;
    tEst->Edit();
    for (int i = 0; i < 3; ++i) {
      if (campos[i].isEmpty())
        tEst->FieldByName(nomes[i])->Clear();
      else
        tEst->FieldByName(nomes[i])->SetAsString(campos[i]);
    }
    tEst->Post();
  }
  tEst->Locate(QStringLiteral("codmer"), codMer);
}

// The right and the confirmation of a delete; the button and the grid tell
// the refused right apart by its text.
bool TcadTabPre::ConfirmarExclusao(bool peloBotao) {
  if (!VerificarPermissao(QStringLiteral("ExcIte"), QStringLiteral("CadTabPre"),
                          peloBotao ? QStringLiteral("Não tem permissão de Excluir")
                                    : QStringLiteral("Não tem permissão de excluir")))
    return false;
  return ExibirMensagem(QStringLiteral("Excluindo Item"), QStringLiteral("Confirma exclusão do item selecionado"), 2,
                        2) == 1;
}

// A delete, by the button or in the grid, deletes the table's item too.
void TcadTabPre::AntesExcluir() {
  if (carregando_) return;
  if (!confirmado_ && !ConfirmarExclusao(false)) AbandonarTabPre();
  ExcluirItemTabela(tEst->FieldByName(QStringLiteral("CodTabPre"))->AsInteger(),
                    tEst->FieldByName(QStringLiteral("codmer"))->AsInteger());
}

void TcadTabPre::bExcClick() {
  if (!tEst->Active() || tEst->IsEmpty() || !ConfirmarExclusao(true)) return;
  confirmado_ = true;
  try {
    tEst->Delete();
  } catch (...) {
    confirmado_ = false;
    throw;
  }
  confirmado_ = false;
}

void TcadTabPre::AdicionarProdutosClick() {
  if (!VerificarPermissao(QStringLiteral("InsIte"), QStringLiteral("CadTabPre"),
                          QStringLiteral("Não tem permissão de inserir")))
    return;
  if (p->IsEmpty() && !p->Editando()) return;
  if (p->FieldByName(QStringLiteral("TabPre"))->AsString().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro nos Dados"), QStringLiteral("Favor informar a Descrição desta Tabela"), 1, 1);
    if (QWidget* nome = findChild<QWidget*>(QStringLiteral("eTabPre"))) nome->setFocus();
    return;
  }
  PostarGrade();
  if (p->Editando()) {
    p->FieldByName(QStringLiteral("Ativo"))->SetAsInteger(1);
    p->Post();
  }
  TmovInsTabPre dialogo(this);
  if (dialogo.ShowModal() != mrOk) return;
  AdicionarProdutosTabela(p->FieldByName(QStringLiteral("Cod"))->AsInteger(), dialogo.Filtro());
  dspDataChange(nullptr);
}

// Each keystroke orders the grid by the edit's field and moves to the
// nearest row: the first whose text begins with the typed one, else the
// first that sorts after it.
void TcadTabPre::Localizar(QLineEdit* edit, const QString& campo) {
  OrdenarGrade(campo == QLatin1String("CodBar"));
  const QString texto = edit->text();
  if (texto.isEmpty() || tEst->IsEmpty()) return;
  if (tEst->Locate(campo, texto, loCaseInsensitive | loPartialKey)) return;
  const TField* f = tEst->FieldByName(campo);
  int baixo = 1, alto = tEst->RecordCount() + 1;
  while (baixo < alto) {
    const int meio = (baixo + alto) / 2;
    if (tEst->ValorNaLinha(meio, f).toString().compare(texto, Qt::CaseInsensitive) < 0)
      baixo = meio + 1;
    else
      alto = meio;
  }
  tEst->SetRecNo(std::min(baixo, tEst->RecordCount()));
}
