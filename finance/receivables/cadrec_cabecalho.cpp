// The receivable's header: the defaults of a new one, the checks before it
// is stored, the customer and document checks, the exported refusal, and
// what follows a change of record (details, totals, read-only origin).
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "business/estorno_recebimento.h"
#include "business/sql_meu.h"
#include "finance/receivables/cadrec.h"
#include "foundation/geral/controle_campo_branco.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/sessao/venda_exportada.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"

namespace {
QString CampoTextoCadRec(const TDataSet* ds, const char* nome) {
  const TField* f = ds->Active() ? ds->FindField(QLatin1String(nome)) : nullptr;
  return f ? f->AsString().trimmed() : QString();
}
}  // namespace

int TcadRec::CodigoConta() const {
  const TField* f = p->Active() ? p->FindField(QStringLiteral("Cod")) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

void TcadRec::AposInserirConta() {
  const QString hoje = Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"));
  p->FieldByName(QStringLiteral("DatEmi"))->SetAsString(vDatEmi.isEmpty() ? hoje : vDatEmi);
  p->FieldByName(QStringLiteral("DatLan"))->SetAsString(vDatLan.isEmpty() ? hoje : vDatLan);
  if (codCatPad_ != 0) p->FieldByName(QStringLiteral("CodCat"))->SetAsInteger(codCatPad_);
  eCodCli->setFocus();
}

void TcadRec::AntesDeGravarConta() {
  if (p->State() == TDataSetState::dsInsert) {
    vDatEmi = CampoTextoCadRec(p, "DatEmi");
    vDatLan = CampoTextoCadRec(p, "DatLan");
  }
  const bool vazia = CampoTextoCadRec(p, "CodCli").isEmpty() && CampoTextoCadRec(p, "Doc").isEmpty() &&
                     CampoTextoCadRec(p, "Obs").isEmpty() && CampoTextoCadRec(p, "CodCat").isEmpty();
  if (vazia && !p->Eof() &&
      ExibirMensagem(QStringLiteral("Conta em Branco"), QStringLiteral("Deseja confirmar esta conta?"), 2, 2) != 1) {
    p->Cancel();
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  if (!VerificarCategoriaPermitida(CampoTextoCadRec(p, "CodCat"), CategoriasPermitidas, true)) {
    FocarControleEmBranco(eCodCat);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
}

void TcadRec::ConferirCliente(TField& campo) {
  if (campo.IsNull()) return;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select ativo from cliente where cod = $1"), {campo.AsInteger()});
  if (r.Linhas() == 0 || r.Nulo(0, 0) || InteiroEm(r, 0, 0) == 1) return;
  if (!JaDeuMensagem) {
    JaDeuMensagem = true;
    ExibirMensagem(QStringLiteral("Cliente Excluído"), QStringLiteral("Não pode utilizá-lo"), 1, 1);
  }
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void TcadRec::ConferirDocumentoRepetido() {
  if (!p->Editando()) return;
  const QString cliente = CampoTextoCadRec(p, "CodCli");
  const QString doc = CampoTextoCadRec(p, "Doc");
  if (cliente.isEmpty() || doc.isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from receber where codcli = $1 and trim(doc) = $2 and cod <> $3 order by cod limit 1"),
      {cliente.toInt(), doc, CodigoConta()});
  if (r.Linhas() == 0) return;
  const QString texto = QStringLiteral("Já existe uma conta deste cliente|com esta fatura||Conta nº: ") + TextoEm(r, 0, 0);
  if (VerificarPermissao(QStringLiteral("BloDocRep"), QStringLiteral("CadRec"))) {
    ExibirMensagem(QStringLiteral("Permissão Negada"), texto + QStringLiteral("|Favor alterar número do Doc"), 4, 1);
    p->FieldByName(QStringLiteral("Doc"))->Clear();
    eDoc->setFocus();
  } else {
    ExibirMensagem(QStringLiteral("Conta já existe"), texto, 4, 1);
  }
}

// An exported receivable ("Não pode Alterar" / "Movimento já exportado");
// liberavel: the action passes for a sale released in this run.
bool TcadRec::RecusarExportada(bool liberavel) {
  const TField* f = p->Active() ? p->FindField(QStringLiteral("Exportou")) : nullptr;
  if (!f || f->AsInteger() != 1) return false;
  if (liberavel && LiberouVendaExportada(CampoTextoCadRec(p, "CodPed").toInt())) return false;
  ExibirMensagem(QStringLiteral("Não pode Alterar"), QStringLiteral("Movimento já exportado"), 1, 1);
  return true;
}

void TcadRec::RegistroMudou() {
  if (!p->Active()) return;
  const int conta = CodigoConta();
  tMovPlaCo->SetIndexFieldNames(QStringLiteral("CodMov;TipMov;Cod"));
  tMovPlaCo->SetRange({conta, 3}, {conta, 3});
  if (!tMovPlaCo->Active()) tMovPlaCo->Open();
  if (tParRec->Active() && tParRec->Editando()) tParRec->CheckBrowseMode();
  tParRec->SetIndexFieldNames(QStringLiteral("CodRec;Cod"));
  tParRec->SetRange({conta > 0 ? conta : -1}, {conta > 0 ? conta : -1});
  if (!tParRec->Active()) tParRec->Open();
  Totalizar();
  MostrarDescricoes();
  if (!RegCli.Cadastro[EmpresaAtual].Imobiliario()) return;
  const int origem = CampoTextoCadRec(p, "TipCodMov").toInt();
  const bool contrato = origem == 101 || origem == 102;
  for (TDBEdit* e : {eCodCli, eDoc, eDatEmi, eDatLan, eCodCat}) e->setReadOnly(contrato);
  bInsPar->setEnabled(!contrato);
  bExcPar->setEnabled(!contrato);
  bAltPar->setEnabled(true);
  gPar->SetReadOnly(contrato);
}

void TcadRec::Totalizar() {
  TotalizarParcelas(QStringLiteral("parrec"), QStringLiteral("codrec"), QString::number(CodigoConta()), eBru, ePag,
                    eDif, eLiq);
}

void TcadRec::MostrarDescricoes() {
  auto descricao = [](const QString& sql, const QString& codigo) {
    if (codigo.isEmpty()) return QString();
    const ResultadoPg r = ExecutarMeu(sql, {codigo.toInt()});
    return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QStringLiteral("não encontrado");
  };
  if (p->Active()) {
    eFan->setText(descricao(QStringLiteral("select fan from cliente where cod = $1"), CampoTextoCadRec(p, "CodCli")));
    eCat->setText(descricao(QStringLiteral("select cat from categori where cod = $1"), CampoTextoCadRec(p, "CodCat")));
  }
  eForPag->setText(descricao(QStringLiteral("select forpag from forpag where cod = $1"), eCodForPag->text().trimmed()));
}
