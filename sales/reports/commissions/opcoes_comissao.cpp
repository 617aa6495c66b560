#include "sales/reports/commissions/opcoes_comissao.h"

#include <QList>

#include "foundation/ini/caminho.h"
#include "foundation/ini/perfil.h"
#include "foundation/texto/numeros.h"

const QString kSecaoOpcoesComissao = QStringLiteral("parametros");

namespace {
struct DescricaoOpcaoComissao {
  const char* chave;
  const char* descricao;   // caption|description|type
  const char* opcao0;      // the captions of a choice, null otherwise
  const char* opcao1;
};

const DescricaoOpcaoComissao kDescricoesComissao[] = {
    {"LocInd", "Local do Indice||o", "Pedido", "Item"},
    {"SubDes", "Subtrair Descontos|Subtrair Descontos concedidos na venda|b", nullptr, nullptr},
    {"BasRec", "Baseado no Recebimento|Gera o movimento de comissao baseado pelo financeiro|b", nullptr, nullptr},
    {"AcrJur", "Acrescer Juros|Acrescer Juros concedidos na venda|b", nullptr, nullptr},
    {"ValPad", "Valor Padrão|Valor Padrão da comissão|n", nullptr, nullptr},
    {"UniVal", "Unidade do Valor||o", "Porcentagem", "Unidade Monetaria"},
    {"ForCal", "Forma do Calculo|Diferenciar Pedidos a prazo e a vista|o", "Não Diferenciar", "Diferenciar"},
    {"ValIndVis", "Valor do Indice a Vista|Valor do indice de comissão para vendas a vista|n", nullptr, nullptr},
    {"ValIndPra", "Valor do Indice a Prazo||n", nullptr, nullptr},
    {"DivPra", "Dividir a Prazo|Coloque os dias separados por virgula: 0,30 ou 30,60|a", nullptr, nullptr},
    {"PagPedPen", "Pagar Ped. Pendentes|Pagar comissão de pedidos pendentes|b", nullptr, nullptr},
    {"PlaCon", "Plano de Contas|Plano de Contas usado para consultar pgtos ao vendedor|", nullptr, nullptr},
    {"LisComZer", "Listar Zeradas|Listar comissões com valor zero|b", nullptr, nullptr},
    {"NaoGerPag", "Não Gerar Pagar|Baixa as comissões sem gerar contas a pagar|b", nullptr, nullptr},
};

int InteiroOpcaoComissao(const TPerfil& ini, const char* chave, int padrao) {
  int valor = 0;
  return LerInteiro(ini.ReadString(kSecaoOpcoesComissao, QLatin1String(chave)).trimmed(), valor) ? valor : padrao;
}

// A choice the options dialog stored with nothing chosen (-1) is no choice:
// it takes the default as a missing key does, instead of a value no formula
// knows (a calculation form of -1 would earn every sale nothing, silently).
int EscolhaOpcaoComissao(const TPerfil& ini, const char* chave, int padrao) {
  const int valor = InteiroOpcaoComissao(ini, chave, padrao);
  return valor < 0 ? padrao : valor;
}

// A missing key takes the default; a key present but empty or not a
// number counts as 0.
Decimal DecimalOpcaoComissao(const TPerfil& ini, const char* chave, const Decimal& padrao, QStringList* invalidos) {
  if (!ini.ValueExists(kSecaoOpcoesComissao, QLatin1String(chave))) return padrao;
  const std::optional<Decimal> valor =
      Decimal::Ler(ini.ReadString(kSecaoOpcoesComissao, QLatin1String(chave)).trimmed());
  if (!valor && invalidos) *invalidos << QLatin1String(chave);
  return valor.value_or(Decimal());
}
}  // namespace

OpcoesComissao PadroesComissaoVendedor() {
  OpcoesComissao o;
  o.ValPad = 3;
  o.ValIndVis = Decimal(3);
  o.ValIndPra = Decimal(3);
  return o;
}

QString ArquivoOpcoesComissao() { return ResolverCaminho(QStringLiteral("\\ini\\ComVen.cfg")); }

OpcoesComissao PadroesComissaoVendedor3() {
  OpcoesComissao o;
  o.ValPad = 0;
  o.ForCal = 1;
  o.ValIndVis = Decimal(3);
  o.ValIndPra = Decimal(3);
  o.ItensNoRecebimento = true;
  return o;
}

OpcoesComissao LerOpcoesComissao(const TPerfil& ini, const OpcoesComissao& padroes, QStringList* indicesInvalidos) {
  OpcoesComissao o = padroes;
  o.LocInd = EscolhaOpcaoComissao(ini, "LocInd", padroes.LocInd);
  o.SubDes = InteiroOpcaoComissao(ini, "SubDes", padroes.SubDes);
  o.BasRec = InteiroOpcaoComissao(ini, "BasRec", padroes.BasRec) != 0;
  o.AcrJur = InteiroOpcaoComissao(ini, "AcrJur", padroes.AcrJur);
  o.ValPad = InteiroOpcaoComissao(ini, "ValPad", padroes.ValPad);
  o.UniVal = EscolhaOpcaoComissao(ini, "UniVal", padroes.UniVal);
  o.ForCal = EscolhaOpcaoComissao(ini, "ForCal", padroes.ForCal);
  o.ValIndVis = DecimalOpcaoComissao(ini, "ValIndVis", padroes.ValIndVis, indicesInvalidos);
  o.ValIndPra = DecimalOpcaoComissao(ini, "ValIndPra", padroes.ValIndPra, indicesInvalidos);
  o.DivPra = ini.ReadString(kSecaoOpcoesComissao, QStringLiteral("DivPra"), padroes.DivPra).trimmed();
  o.PagPedPen = InteiroOpcaoComissao(ini, "PagPedPen", padroes.PagPedPen) != 0;
  o.PlaCon = ini.ReadString(kSecaoOpcoesComissao, QStringLiteral("PlaCon"), padroes.PlaCon).trimmed();
  o.NaoGerPag = InteiroOpcaoComissao(ini, "NaoGerPag", padroes.NaoGerPag) != 0;
  if (o.ForCal == 1 && !(o.BasRec && o.ItensNoRecebimento)) {
    o.LocInd = 0;
    o.UniVal = 0;
  }
  return o;
}

void CompletarOpcoesComissao(TPerfil& ini, bool comNaoGerPag) {
  const QString ausente = QStringLiteral("###");
  ini.IniciarLote();
  for (const DescricaoOpcaoComissao& d : kDescricoesComissao) {
    const QString chave = QLatin1String(d.chave);
    if (!comNaoGerPag && chave == QLatin1String("NaoGerPag")) continue;
    if (ini.ReadString(kSecaoOpcoesComissao, chave, ausente) != ausente) continue;
    ini.WriteString(kSecaoOpcoesComissao, chave, QString());
    ini.WriteString(QStringLiteral("Descricoes"), chave, QString::fromUtf8(d.descricao));
    if (!d.opcao0) continue;
    const QString opcoes = chave + QStringLiteral(".opcoes");
    ini.WriteString(opcoes, QStringLiteral("0"), QString::fromUtf8(d.opcao0));
    ini.WriteString(opcoes, QStringLiteral("1"), QString::fromUtf8(d.opcao1));
  }
  ini.ConcluirLote();
}

bool DiasPrazoComissao(const QString& divPra, QList<int>& dias) {
  dias.clear();
  const QString texto = divPra.trimmed().isEmpty() ? QStringLiteral("0") : divPra;
  for (const QString& parte : texto.split(u',')) {
    int d = 0;
    if (!LerInteiro(parte.trimmed(), d)) return false;
    dias << d;
  }
  return true;
}
