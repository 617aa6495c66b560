// The customer register's checks: before a post, when the document is
// typed, when the city changes, when the name and the postal code are left.
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/documentos/cpfcnpj.h"
#include "foundation/documentos/inscricao.h"
#include "foundation/erros.h"
#include "foundation/internet/cep.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/formatar.h"
#include "foundation/ui/dbedit.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/conferencias_parceiros.h"
#include "masterdata/parties/endereco_cliente.h"

namespace {
int CodigoAtualCliente(const Tabela& p) {
  const TField* cod = p.FindField(QStringLiteral("cod"));
  return cod && !cod->IsNull() ? cod->AsInteger() : -1;
}

QString SoDigitosCliente(const QString& texto) { return QString(texto).remove(QRegularExpression(QStringLiteral("[^0-9]"))); }
}  // namespace

void tcadCliGen::AntesDeGravar(TDataSet& ds) {
  inserindo_ = ds.State() == TDataSetState::dsInsert;
  TField* cgc = p->FieldByName(QStringLiteral("Cgc"));
  const QString formatado = FormatarCpfCnpj(cgc->AsString().trimmed());
  if (formatado != cgc->AsString().trimmed()) cgc->SetAsString(formatado);
  if (inserindo_ && Texto(QStringLiteral("Fan")).isEmpty())
    p->FieldByName(QStringLiteral("Fan"))->SetAsString(Texto(QStringLiteral("Raz")));

  const QString uf = UfDaCidadeDigitada(*p->FieldByName(QStringLiteral("CodCid")), eCodCid);

  const QString ins = Texto(QStringLiteral("Ins"));
  if (formatado.size() == 18 && !ins.isEmpty() && !ValidarInscricaoEstadual(ins, uf)) {
    ExibirMensagem(QStringLiteral("Inscrição Estadual incorreta"),
                   QStringLiteral("Favor verificar a Inscrição Estadual e o Estado, caso não saiba a correta, favor apagar o "
                                  "conteúdo do campo."),
                   1, 1);
    Focar(eIns);
    AbortarParceiro();
  }

  const QString log = Texto(QStringLiteral("Log")), num = Texto(QStringLiteral("Num"));
  switch (ConferirEndereco(log, num)) {
    case FalhaEndereco::VirgulaNaRua:
      ExibirMensagem(QStringLiteral("Endereço inválido"), QStringLiteral("Retire a virgula, e note que existe o campo número"), 4, 1);
      Focar(eLog);
      AbortarParceiro();
    case FalhaEndereco::HifenNoNumero:
      ExibirMensagem(QStringLiteral("Número inválido"), QStringLiteral("Retire o espaço + hifen + espaço"), 4, 1);
      Focar(eNum);
      AbortarParceiro();
    case FalhaEndereco::Nenhuma:
      break;
  }
  if (!log.isEmpty()) p->FieldByName(QStringLiteral("Rua"))->SetAsString(MontarRua(log, num, Texto(QStringLiteral("ComLog"))));

  if (formatado.isEmpty()) {
    const QString mesmoNome = CodigoDeMesmoNome(TabelaParceiro::Cliente, Texto(QStringLiteral("Raz")), CodigoAtualCliente(*p));
    if (!mesmoNome.isEmpty()) {
      ExibirMensagem(QStringLiteral("Nome já existe"),
                     QStringLiteral("O cliente ") + mesmoNome +
                         QStringLiteral(" possui o mesmo nome desse novo cliente, favor confirmar, caso queira confirmar "
                                        "assim mesmo favor preencher o CPF/CNPJ"),
                     1, 1);
      AbortarParceiro();
    }
  }

  if (RegCli.Cadastro[EmpresaAtual].ExigeTelefoneCompleto) {
    const QString digitos = SoDigitosCliente(Texto(QStringLiteral("Fon")));
    if (digitos.size() != 10 && digitos.size() != 11) {
      ExibirMensagem(QStringLiteral("Telefone incompleto"),
                     QStringLiteral("O telefone deve ser prenchido com codigo de área mais 8 ou 9 digitos"), 1, 1);
      Focar(eFon);
      AbortarParceiro();
    }
    p->FieldByName(QStringLiteral("Fon"))->SetAsString(FormatarTelefone(digitos));
  }
}

void tcadCliGen::ConferirDocumento(TField& campo) {
  const QString texto = FormatarCpfCnpj(campo.AsString().trimmed());
  if (!ValidarCpfCnpj(texto)) {
    ExibirMensagem(QStringLiteral("CNPJ/CPF Incorreto"), QStringLiteral("Favor redigitá-lo"), 1, 1);
    Focar(eCgc);
    AbortarParceiro();
  }
  if (texto.isEmpty() || texto.contains(QLatin1String("00.000.000"))) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, trim(raz), trim(fan), coalesce(ativo, 1) from cliente where cgc = $1 and cod <> $2 "
                     "order by cod limit 1"),
      {texto, CodigoAtualCliente(*p)});
  if (r.Linhas() == 0) return;
  OferecerCadastroExistente(InteiroEm(r, 0, 0), TextoEm(r, 0, 1), TextoEm(r, 0, 2), InteiroEm(r, 0, 3) == 0);
  AbortarParceiro();
}

// The customer that holds the document: shown (and recovered, when it was
// deleted) instead of the row being typed.  The move waits until the value
// being validated is refused.
void tcadCliGen::OferecerCadastroExistente(int cod, const QString& raz, const QString& fan, bool excluido) {
  QStringList linhas{QStringLiteral("Código:   ") + QString::number(cod), QStringLiteral("Raz Soc:  ") + raz,
                     QStringLiteral("Fantasia: ") + fan};
  if (excluido)
    linhas << QStringLiteral("Porém esta Marcado como Excluído.") << QStringLiteral("Deseja Recuperar este Cliente?");
  else
    linhas << QStringLiteral("Deseja Visualizar o Cadastro?");
  if (ExibirMensagem(QStringLiteral("CNPJ/CPF já existe"), linhas.join(u'|'), 2, 2) != 1) return;
  if (excluido) ExecutarMeu(QStringLiteral("update cliente set ativo = 1 where cod = $1"), {cod});
  QPointer<tcadCliGen> f(this);
  QMetaObject::invokeMethod(
      this,
      [f, cod] {
        if (!f) return;
        f->p->Cancel();
        f->p->Refresh();
        f->p->Locate(QStringLiteral("cod"), cod);
      },
      Qt::QueuedConnection);
}

void tcadCliGen::ConferirCidade(TField& campo) {
  if (!ConferirCidadeLigada || campo.IsNull()) return;
  const ResultadoPg escolhida =
      ExecutarMeu(QStringLiteral("select trim(cid), trim(uf) from cidade where cod = $1"), {campo.AsInteger()});
  if (escolhida.Linhas() == 0) return;
  const QString nome = TextoEm(escolhida, 0, 0);
  const ResultadoPg estados = ExecutarMeu(
      QStringLiteral("select trim(uf) from cidade where upper(trim(cid)) = upper($1) order by cod"), {nome});
  if (estados.Linhas() < 2) return;
  QStringList ufs;
  for (int i = 0; i < estados.Linhas(); ++i) ufs << TextoEm(estados, i, 0);
  ExibirMensagem(QStringLiteral("Cidade com mesmo nome em mais de um Estado"),
                 QStringLiteral("A cidade ") + nome + QStringLiteral(" existe nos Estados de (") + ufs.join(QStringLiteral(", ")) +
                     QStringLiteral("), você escolheu o ") + TextoEm(escolhida, 0, 1) +
                     QStringLiteral(", confirme se o cliente realmente é desse Estado, se for tudo bem, senão altere a cidade "
                                    "para o Estado correto"),
                 4, 1);
}

void tcadCliGen::AoSairDoCep() {
  if (!p->Editando() || !Texto(QStringLiteral("Log")).isEmpty()) return;
  ConferirCidadeLigada = false;
  try {
    ConsultarCep(this, *p);
  } catch (...) {
    ConferirCidadeLigada = true;
    throw;
  }
  ConferirCidadeLigada = true;
}

void tcadCliGen::AoSairDoNome() {
  if (p->State() == TDataSetState::dsInsert && Texto(QStringLiteral("Fan")).isEmpty())
    p->FieldByName(QStringLiteral("Fan"))->SetAsString(Texto(QStringLiteral("Raz")));
}
