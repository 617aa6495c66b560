// What follows a customer's post: the operation log of its changes, the
// exchange file for the customer-data program and the real-estate person
// type.
#include <QDir>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/transacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbedit.h"
#include "masterdata/parties/cadcligen.h"
#include "foundation/geral/programas_externos.h"
#include "masterdata/parties/troca_dados_cliente.h"

void tcadCliGen::AposGravar() {
  RegistrarAlteracoes();
  EnviarAoProgramaDeDados();
  MarcarTipoPessoa();
  MostrarDescricoes();
}

QString tcadCliGen::NotaAlteracoes() const {
  QString nota;
  const auto& campos = p->Fields();
  for (size_t i = 1; i < campos.size(); ++i) {
    const TField& f = *campos[i];
    if (f.Calculated()) continue;
    const QString antes = cdsp.value(f.FieldName()), depois = f.AsString().trimmed();
    if (antes != depois) nota += f.FieldName() + QStringLiteral(":  ") + antes + QStringLiteral(" > ") + depois + u'\r';
  }
  return nota;
}

void tcadCliGen::RegistrarAlteracoes() {
  const QString nota = NotaAlteracoes();
  if (nota.isEmpty()) return;
  RegistrarLogOperacao(QStringLiteral("CadCli"), Texto(QStringLiteral("cod")), QStringLiteral("Alteração"), QString(),
                       QString(), nota);
}

// The values as the form's edits show them; the file carries personal data
// and is written for the owner and the installation's group only.
void tcadCliGen::EnviarAoProgramaDeDados() {
  DadosClienteNovo d;
  d.codigo = p->FieldByName(QStringLiteral("cod"))->DisplayText();
  d.razao = eRaz->text();
  d.fantasia = eFan->text();
  d.endereco = Texto(QStringLiteral("Rua"));
  d.cidade = eCid->text();
  d.bairro = eBai->text();
  d.cep = Texto(QStringLiteral("Cep"));   // the stored digits, not the mask's hyphen
  d.estado = eUf->text();
  d.fone = eFon->text();
  d.fax = eFax->text();
  d.dataCadastro = eDatCad->text();
  const TField* pes = p->FindField(QStringLiteral("Pes"));
  d.pessoa = pes && !pes->IsNull() ? pes->AsInteger() : -1;
  d.cpfCnpj = eCgc->text();
  d.rg = eIns->text();
  d.guia = eCodGui->text();
  d.nomeGuia = eGui->text();
  const QString arquivo = QDir(PastaArquivosTemporarios).filePath(QStringLiteral("DadosClienteNovo.txt"));
  if (GravarDadosClienteNovo(arquivo, d))
    IniciarProgramaOpcional(QStringLiteral("ConsultaDadosCliente"), {QStringLiteral("insere"), arquivo});
}

// With a real-estate module, every customer has a person type; a failure
// here leaves the customer as posted.
void tcadCliGen::MarcarTipoPessoa() {
  if (!RegCli.Cadastro[EmpresaAtual].Imobiliario() || !ExisteTabela(QStringLiteral("TipPesCli"))) return;
  try {
    PontoSalvamento ponto;
    const int cod = p->FieldByName(QStringLiteral("cod"))->AsInteger();
    ExecutarMeu(QStringLiteral("insert into tippescli (codcli, codtipPes) select $1, 2 where not exists "
                               "(select 1 from tippescli where codcli = $1)"),
                {cod});
    ponto.Confirmar();
  } catch (const std::exception&) {
  }
}
