// The sizes and colours of the product register: their grids (unique
// codes, the grade's cost, the per-size columns), loading them, inserting
// and deleting a size or a colour, and the barcode editors.
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/db/tabela_memoria.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbgrid.h"
#include "masterdata/products/cadmer.h"
#include "masterdata/products/cadmer_apoio.h"
#include "masterdata/prices/cadtabpre.h"
#include "masterdata/products/movcodbarlinha.h"
#include "masterdata/products/movinscodbar.h"
#include "masterdata/products/movinspadmer.h"
#include "masterdata/products/referencia_produto.h"
#include "masterdata/products/tamanhos_cores.h"

using namespace cadmer_apoio;

void tcadMer::PrepararGrades() {
  const struct {
    TabelaMemoria* t;
    const char* nome;
    TFieldType tipo;
    int size;
    const char* legenda;
  } campos[] = {{tTam, "CodTam", TFieldType::ftString, 4, "Tam"},
                {tTam, "Gra", TFieldType::ftInteger, 0, "Grd"},
                {tTam, "ValCus", TFieldType::ftFloat, 0, "Custo"},
                {tTam, "PesLiq", TFieldType::ftFloat, 0, "Peso"},
                {tTam, "Ord", TFieldType::ftInteger, 0, nullptr},
                {tTam, "CodTamCarregado", TFieldType::ftString, 4, nullptr},
                {tPadMer, "CodPad", TFieldType::ftString, 6, "Cód."},
                {tPadMer, "PadMer", TFieldType::ftString, 30, "Descrição"},
                {tPadMer, "ValCus", TFieldType::ftFloat, 0, "Custo"},
                {tPadMer, "CodPadCarregado", TFieldType::ftString, 6, nullptr}};
  for (const auto& c : campos) {
    TField* f = c.t->AdicionarCampo(QString::fromLatin1(c.nome), c.tipo, c.size);
    f->Visible = c.legenda != nullptr;
    if (c.legenda) f->DisplayLabel = QString::fromUtf8(c.legenda);
  }
  tTam->FieldByName(QStringLiteral("Gra"))->Visible = UsaGra;
  tPadMer->FieldByName(QStringLiteral("ValCus"))->ReadOnly = true;
  tPadMer->FieldByName(QStringLiteral("ValCus"))->DisplayFormat = QStringLiteral("0.00");
  tTam->SetIndexFieldNames(QStringLiteral("Ord;CodTam"));
  tPadMer->SetIndexFieldNames(QStringLiteral("CodPad"));
  tTam->BeforePost = [this](TDataSet&) { ConferirCodigoUnico(*tTam, "CodTam"); };
  tTam->AfterPost = [this](TDataSet&) { PropagarCustoGrade(); };
  tPadMer->BeforePost = [this](TDataSet&) {
    ConferirCodigoUnico(*tPadMer, "CodPad");
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select padmer from padmer where cod = $1"),
                                      {TextoCampoCadMer(*tPadMer, "CodPad")});
    tPadMer->FieldByName(QStringLiteral("PadMer"))->SetAsString(r.Linhas() ? TextoEm(r, 0, 0) : QString());
  };
}

// The grids' unique index on the code, without regard to case: the code is
// kept in upper case, a second row with it is refused.  The first post of
// a new row makes its code the loaded one.
void tcadMer::ConferirCodigoUnico(TabelaMemoria& t, const char* campo) {
  TField* f = t.FieldByName(QString::fromLatin1(campo));
  const QString codigo = f->AsString().trimmed().toUpper();
  f->SetAsString(codigo);
  const int atual = t.State() == TDataSetState::dsInsert ? 0 : t.RecNo();
  for (int n = 1; n <= t.RecordCount(); ++n)
    if (n != atual && t.ValorNaLinha(n, f).toString().trimmed().compare(codigo, Qt::CaseInsensitive) == 0)
      RecusarCadMer(QStringLiteral("Código repetido"), QStringLiteral("O código ") + codigo + QStringLiteral(" já está na grade."));
  TField* carregado = t.FieldByName(QString::fromLatin1(campo) + QStringLiteral("Carregado"));
  if (carregado->AsString().trimmed().isEmpty()) carregado->SetAsString(codigo);
}

// A size's cost goes to every size of its grade while the product is
// edited.
void tcadMer::PropagarCustoGrade() {
  if (EstaNoLoop || !p->Editando()) return;
  const TField* gra = tTam->FieldByName(QStringLiteral("Gra"));
  if (gra->IsNull()) return;
  const QString grade = gra->AsString();
  TField* custo = tTam->FieldByName(QStringLiteral("ValCus"));
  const bool vazio = custo->IsNull();
  // A cost shown with more than four decimals goes as it is.
  const double valor = decimaisCusto_ > 4 ? custo->AsFloat() : custo->AsCurrency().ParaDouble();
  const int atual = tTam->RecNo();
  EstaNoLoop = true;
  try {
    for (int n = 1; n <= tTam->RecordCount(); ++n) {
      if (n == atual || tTam->ValorNaLinha(n, gra).toString() != grade) continue;
      tTam->SetRecNo(n);
      tTam->Edit();
      if (vazio)
        custo->Clear();
      else
        custo->SetAsFloat(valor);
      tTam->Post();
    }
  } catch (...) {
    EstaNoLoop = false;
    throw;
  }
  EstaNoLoop = false;
  tTam->SetRecNo(atual);
}

// The per-size weight by right; the per-size cost for a reference, by
// right, in the grids the company uses (the product's own cost edit then
// hides).
void tcadMer::AjustarColunasPorTamanho() {
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  tTam->FieldByName(QStringLiteral("PesLiq"))->Visible =
      VerificarPermissao(QStringLiteral("Campo.PesLiqTam"), QStringLiteral("CadIns")) ||
      VerificarPermissao(QStringLiteral("Campo.PesLiqTam"), QStringLiteral("CadMer"));
  const bool porTamanho = p->Active() && !p->IsEmpty() && !TextoCampoCadMer(*p, "CodBar").isEmpty() &&
                          VerificarPermissao(QStringLiteral("Campo.ValCusTam"), QStringLiteral("CadMer"));
  // Costs of compositions by colour and size are edited per variant, in
  // "Outros Campos".
  const bool porVariante = porTamanho && empresa.Producao && empresa.CadMer_Padrao && empresa.CadMer_Tamanho &&
                           ReferenciaTemComposicaoPorVariante(TextoCampoCadMer(*p, "CodBar"));
  tTam->FieldByName(QStringLiteral("ValCus"))->Visible = porTamanho && !porVariante && empresa.CadMer_Tamanho;
  tPadMer->FieldByName(QStringLiteral("ValCus"))->Visible = porTamanho && !porVariante && empresa.CadMer_Padrao;
  lNomCam->setVisible(porVariante);
  cbEscNomCam->setVisible(porVariante);
  // The product's own cost shows while no grid takes the cost.
  const bool custoProprio = !tTam->FieldByName(QStringLiteral("ValCus"))->Visible && !porVariante;
  for (const char* nome : {"lValCus", "eValCus"})
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(nome)))
      w->setVisible(custoProprio && VerificarAcesso(QStringLiteral("VisValCus"), false));
}

// The sizes and colours the reference's variants have, as loaded.
void tcadMer::CarregarGrades() {
  referenciaGravada_ = p->Active() && !p->IsEmpty() ? TextoCampoCadMer(*p, "CodBar") : QString();
  AjustarColunasPorTamanho();
  EsvaziarGrades();
  CarregarVariantesOutrosCampos();
  emit produtoMudou();
  if (referenciaGravada_.isEmpty()) return;
  Consulta tam;
  tam.SQL << QStringLiteral(
      "select distinct on (m.codtam) m.codtam, m.gra, m.valcus, m.pesliq, t.ord, m.codtam as codtamcarregado "
      "from mercador m left join tamanho t on t.tam = m.codtam where m.codbar = :ref and m.codtam is not null "
      "and m.codtam <> '' order by m.codtam, m.cod");
  tam.SetParam(QStringLiteral("ref"), referenciaGravada_);
  tam.Open();
  tTam->CopiarRegistros(tam);
  Consulta pad;
  pad.SQL << QStringLiteral(
      "select distinct on (m.codpad) m.codpad, c.padmer, m.valcus, m.codpad as codpadcarregado from mercador m "
      "left join padmer c on c.cod = m.codpad where m.codbar = :ref and m.codpad is not null and m.codpad <> '' "
      "order by m.codpad, m.cod");
  pad.SetParam(QStringLiteral("ref"), referenciaGravada_);
  pad.Open();
  tPadMer->CopiarRegistros(pad);
  tTam->First();
  tPadMer->First();
  if (tabelaPreco_) {
    auto* tab = static_cast<TcadTabPre*>(tabelaPreco_);
    tab->vCodBar = referenciaGravada_;
    tab->dspDataChange(nullptr);
  }
}

// A new product of a chosen section whose grid is empty borrows the sizes
// (colours) of the section's latest reference when the grid gets the focus.
void tcadMer::EmprestarGradeSecao(bool tamanhos) {
  const auto& empresa = RegCli.Cadastro[EmpresaAtual];
  if (p->State() != TDataSetState::dsInsert || !(tamanhos ? empresa.CadMer_Tamanho : empresa.CadMer_Padrao)) return;
  TabelaMemoria* t = tamanhos ? tTam : tPadMer;
  const TField* secao = p->FindField(QStringLiteral("CodSecMer"));
  if (!t->IsEmpty() || !secao || secao->IsNull()) return;
  if (tamanhos) {
    for (const TamanhoEmprestado& e : TamanhosUltimaReferenciaSecao(secao->AsInteger())) {
      tTam->Append();
      tTam->FieldByName(QStringLiteral("CodTam"))->SetAsString(e.CodTam);
      tTam->FieldByName(QStringLiteral("Gra"))->SetValue(e.Gra);
      tTam->FieldByName(QStringLiteral("Ord"))->SetValue(e.Ord);
      tTam->Post();
    }
  } else {
    for (const QString& cor : CoresUltimaReferenciaSecao(secao->AsInteger())) {
      tPadMer->Append();
      tPadMer->FieldByName(QStringLiteral("CodPad"))->SetAsString(cor);
      tPadMer->Post();
    }
  }
  t->First();
}

void tcadMer::EsvaziarGrades() {
  for (TabelaMemoria* t : {tTam, tPadMer}) {
    if (!t->Active()) t->Open();
    t->Esvaziar();
  }
}

// The codes the check gave back go back into the grids' rows (found by
// their loaded codes: the grid's order follows the codes).
void tcadMer::DevolverCodigos(const ProdutoPostado& produto) {
  auto devolver = [](TabelaMemoria& t, const QString& campo, const QString& codigo) {
    if (!t.Locate(campo + QStringLiteral("Carregado"), codigo)) return;
    if (t.FieldByName(campo)->AsString().trimmed() == codigo) return;
    t.Edit();
    t.FieldByName(campo)->SetAsString(codigo);
    t.Post();
  };
  EstaNoLoop = true;
  try {
    for (const TamanhoVariante& tam : produto.tamanhos)
      if (tam.CodTam == tam.CodTamCarregado) devolver(*tTam, QStringLiteral("CodTam"), tam.CodTam);
    for (const CorVariante& cor : produto.cores)
      if (cor.CodPad == cor.CodPadCarregado) devolver(*tPadMer, QStringLiteral("CodPad"), cor.CodPad);
  } catch (...) {
    EstaNoLoop = false;
    throw;
  }
  EstaNoLoop = false;
}

void tcadMer::ConferirDigitoReferencia() {
  if (!p->Editando()) return;
  const std::optional<QString> certa = ReferenciaComDigitoCorrigido(TextoCampoCadMer(*p, "CodBar"));
  if (!certa) return;
  ExibirMensagem(QStringLiteral("Erro no Código de Barras"), QStringLiteral("Esse código de barra não será lido pelo leitor"),
                 1, 1);
  if (ExibirMensagem(QStringLiteral("Erro no Código de Barras"),
                     QStringLiteral("Deseja que o programa corrija o dígito verificador?"), 2, 2) == 1)
    p->FieldByName(QStringLiteral("CodBar"))->SetAsString(*certa);
}

void tcadMer::InserirTamanhoClick() {
  if (!p->Editando()) {
    ExibirMensagem(QStringLiteral("Inserindo Tamanhos"), QStringLiteral("Favor colocar o cadastro em modo de edição"), 4, 1);
    return;
  }
  tTam->Append();
  DBGridTam->setFocus();
}

void tcadMer::InserirCorClick() {
  if (!p->Editando()) {
    ExibirMensagem(QStringLiteral("Inserindo Padrões"), QStringLiteral("Favor colocar o cadastro em modo de edição"), 4, 1);
    return;
  }
  TmovInsPadMer escolha(this);
  if (escolha.ShowModal() != mrOk) return;
  for (const QString& codigo : escolha.CodigosMarcados()) {
    if (tPadMer->Locate(QStringLiteral("CodPad"), codigo.trimmed(), loCaseInsensitive)) {
      ExibirMensagem(QStringLiteral("Atenção!"),
                     QStringLiteral("A cor ") + codigo.trimmed() +
                         QStringLiteral(" já existe no produto. Ela não será inserida novamente."),
                     4, 1);
      continue;
    }
    tPadMer->Append();
    tPadMer->FieldByName(QStringLiteral("CodPad"))->SetAsString(codigo.trimmed());
    tPadMer->Post();
  }
}

void tcadMer::ExcluirTamanhoClick() { ExcluirCodigo(true); }

void tcadMer::ExcluirCorClick() { ExcluirCodigo(false); }

// A new product loses the grid row; an edited one must be saved first; a
// stored one loses the variants of that code unless they have movements.
void tcadMer::ExcluirCodigo(bool tamanho) {
  if (!VerificarPermissao(QStringLiteral("ExcPad"), vMerIns, tamanho ? QStringLiteral("Não tem acesso") : QString()))
    return;
  TabelaMemoria* t = tamanho ? tTam : tPadMer;
  if (p->State() == TDataSetState::dsInsert) {
    if (!t->IsEmpty()) t->Delete();
    return;
  }
  if (p->State() == TDataSetState::dsEdit) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   tamanho ? QStringLiteral("Salve o cadastro de produto primeiro, depois exclua o tamanho que desejar.")
                           : QStringLiteral("Salve o cadastro de produto primeiro, depois exclua a cor que desejar."),
                   1, 1);
    return;
  }
  if (t->IsEmpty() || referenciaGravada_.isEmpty()) return;
  const QString referencia = referenciaGravada_;
  ExcluirCodigoReferencia(referencia, tamanho ? CodigoVariante::Tamanho : CodigoVariante::Cor,
                          TextoCampoCadMer(*t, tamanho ? "CodTam" : "CodPad"));
  RecarregarReferencia(referencia);
}

// The list read again, on the reference's visible row.
void tcadMer::RecarregarReferencia(const QString& referencia) {
  p->Refresh();
  if (!p->Locate(QStringLiteral("CodBar"), referencia)) p->First();
  CarregarGrades();
}

void tcadMer::CodigoBarrasGradeClick() {
  if (p->Editando()) p->Post();
  if (referenciaGravada_.isEmpty()) return;
  TmovInsCodBar grade(this);
  grade.vCodBar = referenciaGravada_;
  for (int n = 1; n <= tPadMer->RecordCount(); ++n)
    grade.vCores.append({tPadMer->ValorNaLinha(n, tPadMer->FieldByName(QStringLiteral("CodPad"))).toString().trimmed(),
                         tPadMer->ValorNaLinha(n, tPadMer->FieldByName(QStringLiteral("PadMer"))).toString().trimmed()});
  for (int n = 1; n <= tTam->RecordCount(); ++n)
    grade.vTamanhos << tTam->ValorNaLinha(n, tTam->FieldByName(QStringLiteral("CodTam"))).toString().trimmed();
  grade.ShowModal();
}

void tcadMer::CodigoBarrasLinhaClick() {
  if (p->Editando()) p->Post();
  if (referenciaGravada_.isEmpty()) return;
  TmovCodBarLinha linhas(referenciaGravada_, RegCli.Cadastro[EmpresaAtual].CadMer_Tamanho, this);
  linhas.ShowModal();
}

void tcadMer::PreencherEan13Click() {
  if (PreencherEan13() > 0 && p->State() == TDataSetState::dsBrowse) p->Refresh();
}
