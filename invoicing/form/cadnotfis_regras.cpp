// The header rules of the nota fiscal form: the defaults of a new note, the
// guards of editing, posting and deleting, the numbering of own notes and
// the deletion of a note whole, each write in one transaction.
#include <QCheckBox>
#include <QLineEdit>

#include "business/documentos.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao_gravacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/exclusao_nota.h"
#include "invoicing/form/numeracao_nota.h"
#include "nfe/model/codigo_numerico.h"

namespace {
const QString AreaRegrasNota = QStringLiteral("CadNotFis");

[[noreturn]] void AbortarNota() { throw tMeuErro(QStringLiteral("SemMensagem")); }

QString TextoCampoNota(const TDataSet& ds, const char* campo) {
  return ds.FieldByName(QLatin1String(campo))->AsString().trimmed();
}
}  // namespace

void FormNotaFiscal::pBeforeInsert() {
  cbEnt->setEnabled(true);
  p->FieldByName(QStringLiteral("CFOP"))->ReadOnly = false;
  eCFOP->setReadOnly(false);
}

void FormNotaFiscal::pAfterInsert() {
  const bool proprio = ProTer != QLatin1String("T");
  const QString cnpj = CnpjEmpresa();
  if (proprio) {
    SequenciaNota s;
    s.serie = gSerNotFis;
    s.modelo = VerificarPermissao(QStringLiteral("SolModNotFis"), AreaRegrasNota) ? gModNotFis : QString();
    s.cnpj = cnpj;
    const UltimaNota u = LerUltimaNota(s);
    if (u.existe && u.imp != 1 && !VerificarPermissao(QStringLiteral("IgnUltNaoImp"), AreaRegrasNota)) {
      p->Cancel();
      ExibirMensagem(QStringLiteral("Erro ao gerar Nota Fiscal"), QStringLiteral("Última nota não impressa"), 1, 1);
      AbortarNota();
    }
    p->FieldByName(QStringLiteral("Ent"))->SetAsInteger(0);
    p->FieldByName(QStringLiteral("Obs"))->SetAsString(LerTabelaConfig(QStringLiteral("ObsNotFis"), QString()));
  } else {
    p->FieldByName(QStringLiteral("Ent"))->SetAsInteger(1);
    eCod->setEnabled(true);
    eCod->setReadOnly(false);
    eCod->setFocus();
  }
  p->FieldByName(QStringLiteral("DatEmi"))->SetAsDate(Relogio::Hoje());
  p->FieldByName(QStringLiteral("CliFor"))->SetAsString(proprio ? QStringLiteral("C") : QStringLiteral("F"));
  p->FieldByName(QStringLiteral("ProTer"))->SetAsString(ProTer);
  for (const char* campo : {"SitFre", "Imp", "Can"}) p->FieldByName(QLatin1String(campo))->SetAsInteger(0);
  p->FieldByName(QStringLiteral("Mod"))->SetAsString(gModNotFis);
  p->FieldByName(QStringLiteral("Ser"))->SetAsString(gSerNotFis);
  p->FieldByName(QStringLiteral("CgcEmi"))->SetAsString(cnpj);
}

void FormNotaFiscal::pBeforeEdit() {
  if (semGuarda_) return;
  bool respondida = false;
  while (auto r = RecusaEdicao(Estado(), CanNot, respondida)) {
    if (r->tipo == RecusaNota::Tipo::Pergunta && !Conexao->InTransaction()) {
      if (ExibirMensagem(r->titulo, r->texto, 2, 2) != 1) AbortarNota();
      respondida = true;
      continue;
    }
    // A command's transaction asks nothing: the note printed meanwhile by
    // another workstation is refused as a printed note is.
    if (r->tipo == RecusaNota::Tipo::Pergunta)
      r = RecusaNota{RecusaNota::Tipo::Mensagem, QStringLiteral("Não pode Alterar"), QStringLiteral("Nota Fiscal Impressa")};
    RecusarNota(*r);
  }
  semMudanca_ = true;
  const bool semItens = !qIte->Active() || qIte->IsEmpty();
  cbEnt->setEnabled(semItens);
  // A note with items keeps its CFOP: the field itself refuses, so the edit
  // stays read-only whatever shows it.
  p->FieldByName(QStringLiteral("CFOP"))->ReadOnly = !semItens;
  eCFOP->setReadOnly(!semItens);
  semMudanca_ = false;
  valoresEdicao_.clear();
  for (const auto& f : p->Fields())
    if (!f->Calculated()) valoresEdicao_[f->FieldName().toLower()] = f->AsString();
}

void FormNotaFiscal::pBeforePost() {
  if (semGuarda_) return;
  if (gModNotFis == QLatin1String("65"))
    for (const char* campo : {"Rua", "RazSoc", "Cid", "UF"}) p->FieldByName(QLatin1String(campo))->Required = false;
  const bool inserindo = p->State() == TDataSetState::dsInsert;
  CabecalhoNota c;
  c.proprio = TextoCampoNota(*p, "ProTer") != QLatin1String("T");
  c.inserindo = inserindo;
  c.semNumero = p->FieldByName(QStringLiteral("Cod"))->IsNull();
  c.mod = TextoCampoNota(*p, "Mod");
  c.natOpe = TextoCampoNota(*p, "NatOpe");
  c.cfop = TextoCampoNota(*p, "CFOP");
  c.codCatCfo = TextoCampoNota(*p, "CodCatCfo");
  c.datEmi = p->FieldByName(QStringLiteral("DatEmi"))->AsDate();
  c.datSai = p->FieldByName(QStringLiteral("DatSai"))->AsDate();
  const bool anterior = VerificarDataUltimaNota(TextoCampoNota(*p, "ProTer"),
                                                p->FieldByName(QStringLiteral("Cod"))->AsInteger(), c.datEmi);
  std::optional<RecusaNota> r = RecusaConfirmacao(c, Relogio::Hoje(), anterior);
  if (!r && !inserindo) {
    QStringList alterados;
    for (const auto& f : p->Fields())
      if (!f->Calculated() && valoresEdicao_.value(f->FieldName().toLower()) != f->AsString())
        alterados << f->FieldName();
    r = RecusaDocumentoAssinado(Estado(), alterados);
  }
  if (r) RecusarNota(*r);
  if (!inserindo || !c.proprio) return;
  IniciarTransacaoRegistro();
  try {
    SequenciaNota s;
    s.modelo = c.mod;
    s.serie = TextoCampoNota(*p, "Ser");
    s.cnpj = TextoCampoNota(*p, "CgcEmi");
    const int numero = NumerarNota(s, 1);
    p->FieldByName(QStringLiteral("Cod"))->SetAsInteger(numero);
    if (p->FieldByName(QStringLiteral("CodNumChaAce"))->AsString().trimmed().isEmpty())
      p->FieldByName(QStringLiteral("CodNumChaAce"))
          ->SetAsString(QStringLiteral("%1").arg(GerarCodigoNumerico(numero), 8, 10, QLatin1Char('0')));
  } catch (...) {
    ConcluirTransacaoRegistro(false);
    throw;
  }
}

void FormNotaFiscal::pAfterPost() {
  ConcluirTransacaoRegistro(true);
  eCod->setEnabled(false);
  eCod->setReadOnly(true);
  eRua->setToolTip(p->FieldByName(QStringLiteral("Rua"))->AsString());
}

void FormNotaFiscal::pAfterCancel() {
  ConcluirTransacaoRegistro(false);
  eCod->setEnabled(false);
}

void FormNotaFiscal::pAfterDelete() {
  ConcluirTransacaoRegistro(true);
  eCod->setEnabled(false);
  dspDataChange({});
}

void FormNotaFiscal::pBeforeDelete() {
  const EstadoNota e = Estado();
  SequenciaNota s;
  s.modelo = gModNotFis;
  s.serie = gSerNotFis;
  s.cnpj = CnpjEmpresa();
  const int numero = p->FieldByName(QStringLiteral("Cod"))->AsInteger();
  bool ultima = true;
  if (e.proprio) {
    const UltimaNota u = LerUltimaNota(s);
    ultima = !u.existe || numero >= u.cod;
  }
  if (auto r = RecusaExclusao(e, ultima)) {
    // An authorised note is cancelled instead, once the cancellation exists.
    if (r->tipo != RecusaNota::Tipo::Cancelamento || !ExecutarOperacaoInstalada(3)) MostrarRecusa(*r);
    AbortarNota();
  }
  IniciarTransacaoRegistro();
  std::optional<RecusaNota> sob;
  try {
    const int c = p->FieldByName(QStringLiteral("c"))->AsInteger();
    sob = RecusaExclusaoBloqueada(c, s, numero);
    if (!sob) ExcluirDetalhesNota(c);
  } catch (...) {
    ConcluirTransacaoRegistro(false);
    throw;
  }
  if (sob) {
    // Told once the rollback has released the note.
    ConcluirTransacaoRegistro(false);
    MostrarRecusa(*sob);
    AbortarNota();
  }
}

// The delete guard taken again on the note locked inside the deletion's
// transaction, as it is now: a note sent, authorised or printed at another
// workstation since the form read it, or no longer the last of its
// sequence, is not deleted with its details and stock.
std::optional<RecusaNota> FormNotaFiscal::RecusaExclusaoBloqueada(int c, const SequenciaNota& s, int numero) {
  const std::optional<EstadoNota> lida = EstadoNotaBloqueada(c);
  if (!lida) return std::nullopt;
  const EstadoNota& agora = *lida;
  bool ultima = true;
  if (agora.proprio) {
    const UltimaNota u = BloquearUltimaNota(s);
    ultima = !u.existe || numero >= u.cod;
  }
  return RecusaExclusao(agora, ultima);
}
