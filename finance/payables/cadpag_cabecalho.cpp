// The payable's header: the defaults of a new one, the checks before it is
// stored (blank payable, category, repeated document), the change log, the
// origin-12 lock of supplier and dates, and what follows a change of record.
#include <QLineEdit>

#include "business/estorno_recebimento.h"
#include "business/sql_meu.h"
#include "finance/payables/cadpag.h"
#include "foundation/geral/controle_campo_branco.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"

namespace {
QString CampoTextoCadPag(const TDataSet* ds, const char* nome) {
  const TField* f = ds->Active() ? ds->FindField(QLatin1String(nome)) : nullptr;
  return f ? f->AsString().trimmed() : QString();
}

constexpr int kPagamentoTerceiros = 12;
}  // namespace

int TCadPag::CodigoConta() const {
  const TField* f = p->Active() && !p->IsEmpty() ? p->FindField(QStringLiteral("Cod")) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

void TCadPag::AposInserirConta() {
  const QString hoje = Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy"));
  p->FieldByName(QStringLiteral("DatEmi"))->SetAsString(vDatEmi.isEmpty() ? hoje : vDatEmi);
  p->FieldByName(QStringLiteral("DatLan"))->SetAsString(vDatLan.isEmpty() ? hoje : vDatLan);
  p->FieldByName(QStringLiteral("Pag"))->SetAsInteger(0);
  p->FieldByName(QStringLiteral("TipCodMov"))->SetAsInteger(0);
  const int categoria = LerTabelaConfig(QStringLiteral("CodCatPad"), QStringLiteral("0"), 3).toInt();
  if (categoria != 0) p->FieldByName(QStringLiteral("CodCat"))->SetAsInteger(categoria);
  eCodFor->setFocus();
}

void TCadPag::AntesDeEditarConta() {
  vUltAca = QStringLiteral("alterar");
  vArrAnt.clear();
  for (const auto& f : p->Fields()) vArrAnt << f->AsString();
  const bool travado = CampoTextoCadPag(p, "TipCodMov").toInt() == kPagamentoTerceiros &&
                       !VerificarPermissao(QStringLiteral("AltParOriPagTer"), QStringLiteral("CadPag"));
  eCodFor->setEnabled(!travado);
  eDatEmi->setEnabled(!travado);
  eDatLan->setEnabled(!travado && VerificarPermissao(QStringLiteral("AltDatLan"), QStringLiteral("CadPag")));
}

// The posting date follows its right for the whole life of the form.
void TCadPag::LiberarCamposCabecalho() {
  eCodFor->setEnabled(true);
  eDatEmi->setEnabled(true);
  eDatLan->setEnabled(VerificarPermissao(QStringLiteral("AltDatLan"), QStringLiteral("CadPag")));
}

void TCadPag::AntesDeGravarConta() {
  if (p->State() == TDataSetState::dsInsert) {
    vDatEmi = CampoTextoCadPag(p, "DatEmi");
    vDatLan = CampoTextoCadPag(p, "DatLan");
  }
  const QString fornecedor = CampoTextoCadPag(p, "CodFor");
  const QString documento = CampoTextoCadPag(p, "Doc");
  const bool vazia = fornecedor.isEmpty() && documento.isEmpty() && CampoTextoCadPag(p, "Obs").isEmpty() &&
                     CampoTextoCadPag(p, "CodCat").isEmpty();
  if (vazia &&
      ExibirMensagem(QStringLiteral("Conta em Branco"), QStringLiteral("Deseja confirmar esta conta?"), 2, 2) != 1) {
    p->Cancel();
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  if (!VerificarCategoriaPermitida(CampoTextoCadPag(p, "CodCat"), CategoriasPermitidas, true)) {
    FocarControleEmBranco(eCodCat);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  if (fornecedor.isEmpty() || documento.isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod from pagar where codfor = $1 and trim(doc) = $2 and cod <> $3 order by cod limit 1"),
      {fornecedor.toInt(), documento, CodigoConta()});
  if (r.Linhas() == 0) return;
  const QString texto = QStringLiteral("Já existe uma conta (nº: ") + TextoEm(r, 0, 0) +
                        QStringLiteral(") deste fornecedor com esse documento.");
  if (!VerificarPermissao(QStringLiteral("LanDocRep"), QStringLiteral("CadPag"))) {
    ExibirMensagem(QStringLiteral("Documento duplicado"), texto + QStringLiteral(" Cancele a operação ou altere os dados"),
                   1, 1);
    throw tMeuErro(QStringLiteral("SemMensagem"));
  }
  if (ExibirMensagemBotoes(QStringLiteral("Documento duplicado"), texto, 2, {1, 2},
                           {QStringLiteral("Continuar"), QStringLiteral("Alterar")}) != 1)
    throw tMeuErro(QStringLiteral("SemMensagem"));
}

void TCadPag::AposGravarConta(bool novo) {
  LiberarCamposCabecalho();
  const QString codigo = QString::number(CodigoConta());
  if (!novo) {
    const auto& campos = p->Fields();
    for (int i = 0; i < static_cast<int>(campos.size()) && i < vArrAnt.size(); ++i)
      if (campos[i]->AsString() != vArrAnt[i])
        RegistrarLogOperacao(QStringLiteral("Pagar"), codigo, QStringLiteral("Alteracao"), campos[i]->DisplayLabel,
                             vArrAnt[i], {});
  }
  vArrAnt.clear();
  LembrarContaAtual();
}

void TCadPag::RegistroMudou() {
  if (!p->Active()) return;
  const int conta = CodigoConta();
  const int chave = conta > 0 ? conta : -1;
  tMovPlaCo->SetIndexFieldNames(QStringLiteral("CodMov;TipMov;Cod"));
  tMovPlaCo->SetRange({chave, 2}, {chave, 2});
  if (!tMovPlaCo->Active()) tMovPlaCo->Open();
  if (tParPag->Active() && tParPag->Editando()) tParPag->CheckBrowseMode();
  tParPag->SetIndexFieldNames(QStringLiteral("CodPag;Cod"));
  tParPag->SetRange({chave}, {chave});
  if (!tParPag->Active()) tParPag->Open();
  Totalizar();
  MostrarDescricoes();
  AbrirDetalhesParcela();
}

void TCadPag::Totalizar() {
  TotalizarParcelas(QStringLiteral("parpag"), QStringLiteral("codpag"), QString::number(CodigoConta()), eBru, ePag, eDif,
                    eLiq);
}

void TCadPag::MostrarDescricoes() {
  auto descricao = [](const QString& sql, const QString& codigo) {
    if (codigo.isEmpty()) return QString();
    const ResultadoPg r = ExecutarMeu(sql, {codigo.toInt()});
    return r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QStringLiteral("não encontrado");
  };
  if (!p->Active()) return;
  eFor->setText(descricao(QStringLiteral("select fan from forneced where cod = $1"), CampoTextoCadPag(p, "CodFor")));
  eCat->setText(descricao(QStringLiteral("select cat from categori where cod = $1"), CampoTextoCadPag(p, "CodCat")));
}
