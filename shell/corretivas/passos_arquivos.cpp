// Lookup definitions, screen layouts, the fix record and the logs.
#include <QDate>
#include <QFile>

#include "foundation/datas/datas.h"
#include "foundation/ini/caminho.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/texto/numeros.h"
#include "shell/corretivas/passos_corretivos.h"

namespace {
const QString ArquivoFindCorretivas = QStringLiteral("\\ini\\find.ini");

// The message of a lookup whose order names a field without its table.
void AvisarPesquisaInvalida(const QString& secao) {
  ExibirMensagem(QStringLiteral("Configuração Inválida"),
                 QStringLiteral("Por favor entrar em contato com o suporte técnico, pois existe uma configuração "
                                "inválida nas telas de localização. Comando: ") +
                     secao,
                 4, 1);
}

// Each order of the lookup (items split at ",") names its fields (split at
// ";") as table.field; the first name without a table is reported.
void ConferirIndicePesquisa(const QString& secao, const QString& indice) {
  for (const QString& item : indice.split(u',')) {
    for (const QString& nome : item.split(u';')) {
      if (nome.trimmed().isEmpty() || nome.contains(u'.')) continue;
      AvisarPesquisaInvalida(secao);
      break;
    }
  }
}
}  // namespace

Resultado ApagarCorrecoesAntigas(ContextoCorretivas&) {
  EscritaIni config(QStringLiteral("\\ini\\config.ini"), ModoArquivo::Restrito);
  config.ApagarSecao(QStringLiteral("Correcoes4.7"));
  config.ApagarSecao(QStringLiteral("Correcoes4.8"));
  return Resultado::Feito;
}

Resultado PesquisaOrdemCompra(ContextoCorretivas& c) {
  if (!c.Vazia(QStringLiteral("finVen"), QStringLiteral("ordcom"), QStringLiteral("campo5"))) return Resultado::Adiado;
  EscritaPar(QStringLiteral("finVen"), QStringLiteral("find"))
      .Aplicar({EscreverIni("OrdCom", "Indice", "OrdCom.cod,OrdCom.codfor,forneced.fan;forneced.raz,ordcom.numped"),
                EscreverIni("OrdCom", "Campo5", "ordcom.numped|10|Nº Pedido"),
                EscreverIni("OrdCom", "Sql",
                            "Select OrdCom.cod, OrdCom.codfor, forneced.fan fan, OrdCom.dat, OrdCom.valbru, "
                            "ordcom.numped from OrdCom left join forneced on forneced.cod=OrdCom.codfor"
                            "  union Select OrdCom.cod, OrdCom.codfor, forneced.raz fan, OrdCom.dat, OrdCom.valbru, "
                            "OrdCom.NumPed from OrdCom left join forneced on forneced.cod=OrdCom.codfor")});
  return Resultado::Feito;
}

Resultado PesquisaReserva(ContextoCorretivas& c) {
  if (!c.Vazia(QStringLiteral("finpro"), QStringLiteral("resmer"), QStringLiteral("Campo3"))) return Resultado::Adiado;
  EscritaPar(QStringLiteral("finpro"), QStringLiteral("find"))
      .Aplicar({EscreverIni("ResMer", "NomeCampo", "CODRESMER"),
                EscreverIni("ResMer", "Caption", "Encontrar Reserva de Mercadoria"),
                EscreverIni("ResMer", "Tabela", "resmer"),
                EscreverIni("ResMer", "indice", "resmer.cod,resmer.codPedPro,resmer.codopepro"),
                EscreverIni("ResMer", "Campo0", "ResMer.cod|6|Código"),
                EscreverIni("ResMer", "Campo1", "ResMer.codpedpro|8|Ordem de Produção"),
                EscreverIni("ResMer", "Campo2", "ResMer.codopepro|6|Cod. Operação"),
                EscreverIni("ResMer", "Campo3", "opepro.opepro|30|Operção"),
                EscreverIni("ResMer", "Sql",
                            "Select resmer.cod, resmer.codpedpro, resmer.codopepro,opepro.opepro from resmer left "
                            "join opepro on opepro.cod=ResMer.codopepro")});
  return Resultado::Feito;
}

// The production request's stage and cell registers, which ship no lookup
// of their own.
Resultado PesquisaEtapaCelula(ContextoCorretivas& c) {
  if (!c.Vazia(QStringLiteral("finpro"), QStringLiteral("etaprome"), QStringLiteral("Campo1"))) return Resultado::Adiado;
  EscritaPar(QStringLiteral("finpro"), QStringLiteral("find"))
      .Aplicar({EscreverIni("EtaProMe", "NomeCampo", "CODETAPROMER"),
                EscreverIni("EtaProMe", "Caption", "Encontrar Etapa de Produção"),
                EscreverIni("EtaProMe", "Tabela", "etaprome"),
                EscreverIni("EtaProMe", "indice", "etaprome.cod,etaprome.etapromer"),
                EscreverIni("EtaProMe", "Campo0", "etaprome.cod|6|Código"),
                EscreverIni("EtaProMe", "Campo1", "etaprome.etapromer|30|Etapa"),
                EscreverIni("EtaProMe", "Campo2", "etaprome.tip|4|Tipo"),
                EscreverIni("CelPro", "NomeCampo", "CODCELPRO"),
                EscreverIni("CelPro", "Caption", "Encontrar Célula de Produção"),
                EscreverIni("CelPro", "Tabela", "celpro"),
                EscreverIni("CelPro", "indice", "celpro.cod,celpro.celpro"),
                EscreverIni("CelPro", "Campo0", "celpro.cod|6|Código"),
                EscreverIni("CelPro", "Campo1", "celpro.celpro|30|Célula")});
  return Resultado::Feito;
}

// Every lookup but the products': the customers' order "cliente.raz;fan"
// gets its table, and an order that names a field without its table is
// reported (nothing else is corrected).
Resultado ConferirPesquisas(ContextoCorretivas&) {
  EscritaIni find(ArquivoFindCorretivas);
  const QString errado = QStringLiteral("cliente.raz;fan");
  for (const QString& secao : find.Perfil().ReadSections()) {
    if (secao.compare(QLatin1String("mer"), Qt::CaseInsensitive) == 0) continue;
    QString indice = find.Ler(secao, QStringLiteral("indice")).toLower();
    const int i = indice.indexOf(errado);
    if (i >= 0) {
      indice.replace(i, errado.size(), QStringLiteral("cliente.raz;cliente.fan"));
      find.Escrever(secao, QStringLiteral("indice"), indice);
    }
    ConferirIndicePesquisa(secao, indice);
  }
  return Resultado::Feito;
}

Resultado EstoquePesquisaProduto(ContextoCorretivas&) {
  EscritaIni find(ArquivoFindCorretivas);
  const QString campo = find.Ler(QStringLiteral("mer"), QStringLiteral("Campo4"));
  if (campo.contains(u'.') && campo.section(u'.', 0, 0).compare(QLatin1String("mercador"), Qt::CaseInsensitive) == 0 &&
      campo.contains(QLatin1String("Estoque")))
    find.Escrever(QStringLiteral("mer"), QStringLiteral("Campo4"), QStringLiteral("iteest.EstEst||  Estoque|#,##0.00"));
  return Resultado::Feito;
}

Resultado CustoPesquisaProduto(ContextoCorretivas&) {
  EscritaIni find(ArquivoFindCorretivas);
  const QString secao = QStringLiteral("mer");
  if (find.Ler(secao, QStringLiteral("Campo6")) != QLatin1String("mercador.ativo")) return Resultado::Feito;
  find.Escrever(secao, QStringLiteral("Campo6"), QStringLiteral("mercador.marluc|0||#,##0.00"));
  find.Escrever(secao, QStringLiteral("Campo7"), QStringLiteral("mercador.valcus|0||#,##0.00"));
  find.Escrever(secao, QStringLiteral("Campo8"), QStringLiteral("mercador.ativo"));
  return Resultado::Feito;
}

// The guide-form number's edit 40 pixels wider on the two screens that show it.
Resultado TelaFichaGuia(ContextoCorretivas&) {
  EscritaIni telas(QStringLiteral("\\ini\\telas.ini"));
  for (const QString& secao : {QStringLiteral("cadcligen.layout"), QStringLiteral("cadpedsai.layout")}) {
    QStringList itens = telas.Ler(secao, QStringLiteral("eNumFicGui")).split(u',');
    if (itens.size() < 3) continue;
    itens[2] = QString::number(ConverterInteiro(itens[2]) + 40);
    telas.Escrever(secao, QStringLiteral("eNumFicGui"), itens.join(u','));
  }
  return Resultado::Feito;
}

// The error log keeps its last 300 days; at most 20 older days go per start.
Resultado LimparLogErros(ContextoCorretivas& c) {
  c.Status(QStringLiteral("Limpando arquivo log.ini"));
  EscritaIni log(QStringLiteral("\\ini\\log.ini"));
  const QDate limite = Relogio::Hoje().addDays(-300);
  int apagadas = 0;
  for (const QString& secao : log.Perfil().ReadSections()) {
    if (apagadas == 20) break;
    QDate dia;
    if (!ValidarData(secao) || !LerData(secao, dia) || dia >= limite) continue;
    c.Status(QStringLiteral("Limpando arquivo log.ini. Data ") + secao);
    log.ApagarSecao(secao);
    ++apagadas;
  }
  return Resultado::Feito;
}

Resultado ApagarLogVendas(ContextoCorretivas&) {
  const QString arquivo = ResolverCaminho(QStringLiteral("\\ini\\logvendas.ini"));
  if (QFile::exists(arquivo)) QFile::remove(arquivo);
  return Resultado::Feito;
}
