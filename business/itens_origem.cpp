#include "business/itens_origem.h"

#include <memory>

#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/identificador.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {
struct OrigemItem {
  const char* origem;
  const char* documento;   // words of the question
  const char* palavraOrigem;
  const char* campoValor;  // the item's value, null: none
  const char* campoAtendido;
};

const OrigemItem OrigensItem[] = {{"Ped", "Venda", "Pedido", "ValVen", "TemVen"},
                                  {"ResMer", "Requisição", "Reserva", nullptr, "TemReqMat"},
                                  {"OrdCom", "Compra", "Ordem de Compra", "Val", "TemCom"}};

const OrigemItem* AcharOrigemItem(const QString& origem) {
  for (const OrigemItem& o : OrigensItem)
    if (origem.compare(QLatin1String(o.origem), Qt::CaseInsensitive) == 0) return &o;
  return nullptr;
}

bool PerguntouVoltarItem(const OrigemItem& o) {
  const QString documento = QString::fromUtf8(o.documento), origem = QString::fromUtf8(o.palavraOrigem);
  return ExibirMensagem(QStringLiteral("Voltar item para pendente?"),
                        QStringLiteral("Essa ") + documento + QStringLiteral(" veio de um(a) ") + origem +
                            QStringLiteral(", deseja voltar esse item para o(a) ") + origem +
                            QStringLiteral(" original?"),
                        2, 2) == 1;
}

// The caller's table, or one opened here by name.
TDataSet& TabelaOrigem(TDataSet* dada, std::unique_ptr<Tabela>& propria, const QString& nome) {
  if (dada) return *dada;
  propria = std::make_unique<Tabela>();
  propria->SetConnection(Conexao);
  propria->SetTableName(nome);
  propria->Open();
  return *propria;
}

Decimal PendenteItemOrigem(const TDataSet& itens) {
  return itens.FieldByName(QStringLiteral("QuaPed"))->AsCurrency() -
         itens.FieldByName(QStringLiteral("QuaEnt"))->AsCurrency();
}

Decimal ValorPendente(const TDataSet& itens) { return PendenteItemOrigem(itens) * itens.FieldByName(QStringLiteral("Val"))->AsCurrency(); }

void AcrescentarValorBruto(TDataSet& cabecalho, const Decimal& valor) {
  TField* f = cabecalho.FieldByName(QStringLiteral("ValBru"));
  f->SetAsCurrency(f->AsCurrency() + valor);
}

struct VoltaItem {
  const OrigemItem& o;
  QString origem;
  TDataSet& cabecalho;
  TDataSet& item;
  TDataSet& cabOrigem;
  TDataSet& itensOrigem;
  TDataSet* descricoes;
  int ligacao;
};

void GravarItemOrigem(const VoltaItem& v, const Decimal& quantidade) {
  const bool comValor = v.o.campoValor != nullptr;
  if (v.itensOrigem.Locate(QStringLiteral("Cod"), v.ligacao))
    v.itensOrigem.Edit();
  else
    v.itensOrigem.Append();
  v.cabOrigem.Edit();
  if (comValor) AcrescentarValorBruto(v.cabOrigem, -ValorPendente(v.itensOrigem));
  v.itensOrigem.FieldByName(QStringLiteral("Cod") + v.origem)->SetAsInteger(v.cabOrigem.FieldByName(QStringLiteral("cod"))->AsInteger());
  v.itensOrigem.FieldByName(QStringLiteral("CodMer"))->SetAsString(v.item.FieldByName(QStringLiteral("CodMer"))->AsString());
  TField* quaEnt = v.itensOrigem.FieldByName(QStringLiteral("QuaEnt"));
  quaEnt->SetAsCurrency(quaEnt->AsCurrency() - quantidade);
  if (comValor) {
    v.itensOrigem.FieldByName(QStringLiteral("Val"))
        ->SetAsCurrency(v.item.FieldByName(QLatin1String(v.o.campoValor))->AsCurrency());
    if (v.origem == QLatin1String("Ped"))
      v.itensOrigem.FieldByName(QStringLiteral("ValCus"))->SetAsCurrency(v.item.FieldByName(QStringLiteral("ValCus"))->AsCurrency());
  }
  if (v.descricoes && v.descricoes->Locate(QStringLiteral("CodItePedSai"), v.item.FieldByName(QStringLiteral("Cod"))->AsInteger()))
    v.itensOrigem.FieldByName(QStringLiteral("Obs"))->SetAsString(v.descricoes->FieldByName(QStringLiteral("Des"))->AsString());
  v.itensOrigem.Post();
  if (comValor) AcrescentarValorBruto(v.cabOrigem, ValorPendente(v.itensOrigem));
}

bool AlgumItemAtendido(const VoltaItem& v) {
  const QString itens = Identificador(QStringLiteral("Ite") + v.origem);
  const QString ligacao = Identificador(QStringLiteral("Cod") + v.origem);
  return ExecutarMeu(QStringLiteral("select 1 from ") + itens + QStringLiteral(" where ") + ligacao +
                         QStringLiteral(" = $1 and quaent = quaped limit 1"),
                     {v.cabOrigem.FieldByName(QStringLiteral("cod"))->AsInteger()})
             .Linhas() > 0;
}

bool AcharCabecalhoOrigem(const VoltaItem& v) {
  const TField* ligacaoCab = v.cabecalho.FindField(QStringLiteral("Cod") + v.origem);
  if (ligacaoCab && v.cabOrigem.Locate(QStringLiteral("Cod"), ligacaoCab->AsInteger())) return true;
  return v.itensOrigem.Locate(QStringLiteral("Cod"), v.ligacao) &&
         v.cabOrigem.Locate(QStringLiteral("Cod"), v.itensOrigem.FieldByName(QStringLiteral("Cod") + v.origem)->AsInteger());
}

void VoltarAoPendente(const VoltaItem& v, bool perguntar, const Decimal& quantidade) {
  if (!AcharCabecalhoOrigem(v)) {
    ExibirMensagem(QStringLiteral("Erro ao voltar item"), QStringLiteral("Movimento de origem não encontrado"), 1, 1);
    return;
  }
  try {
    TransacaoProcedimento transacao;
    GravarItemOrigem(v, quantidade);
    if (!perguntar && !AlgumItemAtendido(v)) v.cabOrigem.FieldByName(QLatin1String(v.o.campoAtendido))->SetAsInteger(0);
    v.cabOrigem.Post();
    transacao.Confirmar();
  } catch (...) {
    if (v.itensOrigem.Editando()) v.itensOrigem.Cancel();
    if (v.cabOrigem.Editando()) v.cabOrigem.Cancel();
    throw;
  }
}
}  // namespace

void VoltarItemOrigem(bool Perguntar, TDataSet& Cabecalho, TDataSet& Item, TDataSet* CabecalhoOrigem,
                      TDataSet* ItensOrigem, TDataSet* DescricoesItens, const Decimal& Quantidade,
                      const QString& Origem) {
  const OrigemItem* o = AcharOrigemItem(Origem);
  if (!o) return;
  const QString origem = QLatin1String(o->origem);
  const TField* campoLigacao = Item.FindField(QStringLiteral("CodIte") + origem);
  const int ligacao = campoLigacao ? campoLigacao->AsInteger() : 0;
  if (ligacao <= 0) return;
  // Reservations belong to the production module.
  if (origem == QLatin1String("ResMer") && !RegCli.Cadastro[EmpresaAtual].Producao) return;
  if (Perguntar && !PerguntouVoltarItem(*o)) return;
  std::unique_ptr<Tabela> cabPropria, itensProprios;
  TDataSet& cab = TabelaOrigem(CabecalhoOrigem, cabPropria, origem);
  TDataSet& itens = TabelaOrigem(ItensOrigem, itensProprios, QStringLiteral("Ite") + origem);
  VoltarAoPendente({*o, origem, Cabecalho, Item, cab, itens, DescricoesItens, ligacao}, Perguntar, Quantidade);
}

bool PerguntarVoltarItemOrigem(const QString& Origem) {
  const OrigemItem* o = AcharOrigemItem(Origem);
  return o && PerguntouVoltarItem(*o);
}

bool ExisteQuantidadePendente(TDataSet& Itens, const QString& Origem) {
  const bool pedido = Origem.compare(QLatin1String("Ped"), Qt::CaseInsensitive) == 0;
  if (pedido && VerificarPermissao(QStringLiteral("EntMaiPed"), QStringLiteral("CadPed"))) return true;
  const bool abriu = pedido && !Itens.Active();
  if (abriu) Itens.Open();
  const TField* ligacao = Itens.FindField(QStringLiteral("CodIte") + Origem);
  const TField* quaPed = Itens.FieldByName(QStringLiteral("QuaPed"));
  const TField* quaEnt = Itens.FieldByName(QStringLiteral("QuaEnt"));
  bool pendente = false;
  const int n = Itens.RecordCount();
  for (int i = 1; i <= n && !pendente; ++i) {
    if (ligacao && Itens.ValorNaLinha(i, ligacao).toInt() > 0) continue;
    const Decimal falta = Decimal::DeDouble(Itens.ValorNaLinha(i, quaPed).toDouble()) -
                          Decimal::DeDouble(Itens.ValorNaLinha(i, quaEnt).toDouble());
    pendente = falta > Decimal();
  }
  if (abriu) Itens.Close();
  if (!pendente)
    ExibirMensagem(QStringLiteral("Não existe quantidade"),
                   QStringLiteral("Não pode gerar movimento, todos os produtos já foram entregues"), 1, 1);
  return pendente;
}

bool VerificarPedidoAtendido(int CodPed) {
  return ExecutarMeu(QStringLiteral("select 1 from ped where cod = $1 and temven = 1 and not exists "
                                    "(select 1 from iteped where codped = $1 and quaent is distinct from quaped)"),
                     {CodPed})
             .Linhas() > 0;
}
