// Tables and columns that later versions declare in the data dictionary:
// each written into its module part and into tabelas.ini.  A step that
// extends tables the dictionary does not declare (a module not installed)
// waits; a new table's [tabelas] line is written after its fields, so that
// no table is ever listed without them.
#include "shell/corretivas/carregadores_referencia.h"
#include "shell/corretivas/passos_corretivos.h"

namespace {
const auto SoParte = DestinoIni::Parte;

QString TextoDic(const char* s) { return QString::fromUtf8(s); }

// The step's condition: the key of the part is still empty.
bool FaltaNaParte(ContextoCorretivas& c, const char* parte, const char* secao, const char* chave) {
  return c.Vazia(TextoDic(parte), TextoDic(secao), TextoDic(chave));
}

// The forced check of the table once its declaration was written.
Resultado DeclararEConferir(ContextoCorretivas& c, const char* parte, const char* tabela,
                            const std::vector<LinhaIni>& linhas) {
  if (c.Declarar(TextoDic(parte), {TextoDic(tabela)}, linhas) == Resultado::Adiado) return Resultado::Adiado;
  c.ConferirTabela(TextoDic(tabela));
  return Resultado::Feito;
}
}  // namespace

Resultado ItensOrdemServico(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabven", "OrdSer.campos", "TemVen")) return Resultado::Adiado;
  return c.Declarar(TextoDic("tabven"), {TextoDic("OrdSer")},
                    {EscreverIni("OrdSer.campos", "temven", "integer"), EscreverIni("OrdSer.campos", "ValBru", "numeric"),
                     EscreverIni("IteOrdSer.campos", "Cod", "autoinc*"),
                     EscreverIni("IteOrdSer.campos", "CodOrdSer", "integer"),
                     EscreverIni("IteOrdSer.campos", "CodMer", "integer"), EscreverIni("IteOrdSer.campos", "Qua", "numeric"),
                     EscreverIni("IteOrdSer.campos", "Val", "numeric"), EscreverIni("IteOrdSer.campos", "Obs", "bytea"),
                     EscreverIni("tabelas", "IteOrdSer", "Itens Ordem de Serviço")});
}

Resultado TiposMarketing(ContextoCorretivas& c) {
  return c.Declarar(TextoDic("tabven"), {TextoDic("cliente")},
                    {ApagarSecaoIni("tipmar.campos"), ApagarSecaoIni("tipmar.displaylabel"), ApagarSecaoIni("tipmar.indices"),
                     ApagarChaveIni("tabelas", "tipmar"), EscreverIni("tipmar.campos", "cod", "autoinc*"),
                     EscreverIni("tipmar.campos", "tipmar", "character(50)"),
                     EscreverIni("tipmar.campos", "ativo", "integer"), EscreverIni("tipmar.indices", "cod", "1"),
                     EscreverIni("tipmar.indices", "tipmar", "1"), EscreverIni("tipmar.displaylabel", "cod", "Cód"),
                     EscreverIni("tipmar.displaylabel", "tipmar", "Tipo de Marketing"),
                     EscreverIni("cliente.campos", "codtipmar", "integer"),
                     EscreverIni("cliente.relacionamentos", "tipmar", "tipmar.cod=cliente.codtipmar"),
                     EscreverIni("tabelas", "tipmar", "Tipo de Marketing|Tipos1")});
}

// A column of binary text for the collection history.
Resultado HistoricoCobrancaBlob(ContextoCorretivas& c) {
  return DeclararEConferir(c, "tabfin", "HisCob", {EscreverIni("HisCob.campos", "His", "bytea")});
}

Resultado MarketingPedido(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabVen", "PedSai.campos", "CodTipMar")) return Resultado::Adiado;
  return c.Declarar(TextoDic("tabVen"), {TextoDic("pedsai")},
                    {EscreverIni("pedsai.campos", "CodTipMar", "integer"),
                     EscreverIni("pedsai.relacionamentos", "tipmar", "tipmar.cod=pedsai.codtipmar|tipmar")});
}

Resultado DetalheOrdemProducao(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabpro", "tabelas", "DetOrdPro")) return Resultado::Adiado;
  return c.Declarar(TextoDic("TabPro"), {},
                    {EscreverIni("DetOrdPro.campos", "Cod", "autoinc*"),
                     EscreverIni("DetOrdPro.campos", "CodPedPro", "integer"),
                     EscreverIni("DetOrdPro.campos", "DatPreTer", "date"), EscreverIni("DetOrdPro.indices", "cod", "1"),
                     EscreverIni("DetOrdPro.indices", "CodPedPro", "1"),
                     EscreverIni("tabelas", "DetOrdPro", "Previsão de Termino da Produção")});
}

Resultado DetalheOperacaoMercadoria(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabpro", "tabelas", "DetOpeProMer")) return Resultado::Adiado;
  return c.Declarar(
      TextoDic("TabPro"), {},
      {EscreverIni("DetOpeProMer.campos", "Cod", "autoinc*"), EscreverIni("DetOpeProMer.campos", "CodOpePro", "integer"),
       EscreverIni("DetOpeProMer.campos", "CodMer", "integer"), EscreverIni("DetOpeProMer.campos", "CodPad", "character(6)"),
       EscreverIni("DetOpeProMer.campos", "CodTam", "character(12)"),
       EscreverIni("DetOpeProMer.campos", "Det", "character(90)"), EscreverIni("DetOpeProMer.indices", "cod", "1"),
       EscreverIni("DetOpeProMer.indices", "CodOpePro", "1"), EscreverIni("DetOpeProMer.indices", "CodMer", "1"),
       EscreverIni("tabelas", "DetOpeProMer", "Detalhes Operação Produçao Mercadoria")});
}

Resultado ReservaMercadoria(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabpro", "resmer.campos", "cod")) return Resultado::Adiado;
  return c.Declarar(
      TextoDic("tabpro"), {},
      {EscreverIni("ResMer.campos", "cod", "autoinc*"), EscreverIni("ResMer.campos", "dat", "date"),
       EscreverIni("ResMer.campos", "CodPedPro", "integer"), EscreverIni("ResMer.campos", "Codcat", "integer"),
       EscreverIni("ResMer.campos", "CodCenCus", "integer"), EscreverIni("ResMer.campos", "CodPlaCon", "integer"),
       EscreverIni("ResMer.campos", "TemReqMat", "integer"), EscreverIni("ResMer.campos", "CodOpePro", "integer"),
       EscreverIni("ResMer.indices", "cod", "1"),
       EscreverIni("ResMer.relacionamentos", "cencus", "cencus.cod=resmer.codcencus|cencus"),
       EscreverIni("ResMer.relacionamentos", "placon", "placon.cod=resmer.codplacon|placon"),
       EscreverIni("ResMer.relacionamentos", "opepro", "opepro.cod=resmer.codopepro|opepro"),
       EscreverIni("ResMer.relacionamentos", "categori", "categori.cod=resmer.codcat|cat"),
       EscreverIni("tabelas", "ResMer", "Reserva Mercadoria"), EscreverIni("IteResMer.campos", "Cod", "autoinc*"),
       EscreverIni("IteResMer.campos", "CodResMer", "integer"), EscreverIni("IteResMer.campos", "CodMer", "integer"),
       EscreverIni("IteResMer.campos", "QuaPed", "numeric"), EscreverIni("IteResMer.campos", "QuaEnt", "numeric"),
       EscreverIni("IteResMer.campos", "codIteResMer", "integer"), EscreverIni("IteResMer.campos", "ResEnc", "integer"),
       EscreverIni("IteResMer.indices", "cod", "1"), EscreverIni("IteResMer.indices", "codResmer", "1"),
       EscreverIni("IteResMer.indices", "codresmer,codmer", "0"),
       EscreverIni("tabelas", "IteResMer", "Itens Reserva Mercadoria")});
}

Resultado IndiceReserva(ContextoCorretivas& c) {
  if (TPerfil(QStringLiteral("\\ini\\tabpro.ini")).ReadString(QStringLiteral("resmer.indices"), QStringLiteral("cod")) !=
      QStringLiteral("1"))
    return Resultado::Adiado;
  return c.Declarar(TextoDic("tabpro"), {TextoDic("ResMer")}, {EscreverIni("ResMer.indices", "cod", "2")}, false);
}

Resultado PropriedadesSecao(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabven", "ProSecMer.campos", "cod")) return Resultado::Adiado;
  return c.Declarar(
      TextoDic("tabven"), {},
      {EscreverIni("ProSecMer.campos", "Cod", "autoinc*"), EscreverIni("ProSecMer.campos", "CodSecMer", "integer"),
       EscreverIni("ProSecMer.campos", "ProSecMer", "char(20)"), EscreverIni("ProSecMer.campos", "ativo", "integer"),
       EscreverIni("ProSecMer.displaylabel", "Cod", "Código"),
       EscreverIni("ProSecMer.displaylabel", "CodSecMer", "Código Sec Mercadoria"),
       EscreverIni("ProSecMer.displaylabel", "ProSecMer", "Propriedades"),
       EscreverIni("ProSecMer.displaylabel", "ativo", "ativo", SoParte), EscreverIni("ProSecMer.indices", "Cod", "1"),
       EscreverIni("ProSecMer.indices", "CodSecMer", "1"),
       EscreverIni("ProSecMer.Relacionamentos", "CodSecMer", "secmer.cod=ProSecMer.CodSecMer"),
       EscreverIni("tabelas", "ProSecMer", "Propriedades da Seção")});
}

Resultado ComposicaoTamanhoCor(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabpro", "ComMerTamPad.campos", "cod")) return Resultado::Adiado;
  return c.Declarar(TextoDic("tabpro"), {},
                    {EscreverIni("ComMerTamPad.campos", "Cod", "autoinc*"),
                     EscreverIni("ComMerTamPad.campos", "CodMerMas", "integer"),
                     EscreverIni("ComMerTamPad.campos", "CodMerSla", "integer"),
                     EscreverIni("ComMerTamPad.campos", "Qua", "numeric"), EscreverIni("ComMerTamPad.indices", "Cod", "1"),
                     EscreverIni("ComMerTamPad.indices", "CodMerMas,CodMerSla", "1"),
                     EscreverIni("tabelas", "ComMerTamPad", "Composição de Mercadoria Tamanho Cor", SoParte)});
}

Resultado PropriedadesPatrimonio(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabven", "ProPat.campos", "cod")) return Resultado::Adiado;
  return c.Declarar(TextoDic("tabven"), {},
                    {EscreverIni("ProPat.campos", "Cod", "autoinc*"), EscreverIni("ProPat.campos", "CodProsecMe", "integer"),
                     EscreverIni("ProPat.campos", "Pro", "Char(255)"), EscreverIni("ProPat.campos", "CodPat", "integer"),
                     EscreverIni("ProPat.displaylabel", "Cod", "Código"),
                     EscreverIni("ProPat.displaylabel", "CodProsecMe", "Código da Seção de Mercadoria"),
                     EscreverIni("ProPat.displaylabel", "Pro", "Propriedade"), EscreverIni("ProPat.indices", "Cod", "1"),
                     EscreverIni("ProPat.indices", "pro", "1"),
                     EscreverIni("tabelas", "ProPat", "Propriedades do Patrimônio")});
}

Resultado Patrimonio(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabven", "Pat.campos", "cod")) return Resultado::Adiado;
  return c.Declarar(TextoDic("tabven"), {},
                    {EscreverIni("Pat.campos", "Cod", "autoinc*"), EscreverIni("Pat.campos", "Pat", "Char(30)"),
                     EscreverIni("Pat.campos", "Ativo", "integer"), EscreverIni("Pat.campos", "CodItePedEnt", "integer"),
                     EscreverIni("Pat.campos", "CodItePedSai", "integer"), EscreverIni("Pat.campos", "OBS", "bytea"),
                     EscreverIni("Pat.campos", "CodMer", "integer"), EscreverIni("Pat.indices", "Cod", "1"),
                     EscreverIni("Pat.indices", "pat", "1"), EscreverIni("tabelas", "Pat", "Patrimônio")});
}

Resultado ReservaRequisicao(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabven", "reqmat.campos", "codResMer")) return Resultado::Adiado;
  return c.Declarar(TextoDic("tabven"), {TextoDic("ReqMat"), TextoDic("IteReqMa")},
                    {EscreverIni("ReqMat.campos", "CodResMer", "integer"),
                     EscreverIni("IteReqMa.campos", "CodIteResMer", "integer")});
}

Resultado OrigemItemOrdemCompra(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabven", "IteOrdCom.campos", "CodIteOrdcom")) return Resultado::Adiado;
  return c.Declarar(TextoDic("tabven"), {TextoDic("IteOrdCom")}, {EscreverIni("IteOrdCom.campos", "CodIteOrdcom", "integer")});
}

Resultado ObservacaoOperacao(ContextoCorretivas& c) {
  return DeclararEConferir(c, "tabpro", "OpeProMe",
                           {EscreverIni("OpeProMe.campos", "obs", "character(50)"),
                            EscreverIni("OpeProMe.displaylabel", "obs", "Obs")});
}

Resultado DiasBaixaCarteira(ContextoCorretivas& c) {
  return DeclararEConferir(c, "tabfin", "carcobcc",
                           {EscreverIni("carcobcc.campos", "diabai", "integer"),
                            EscreverIni("carcobcc.displaylabel", "diabai", "Dais para baixa automática")});
}

// The fuel codes: the table, created at once, then its rows.
Resultado AgenciaPetroleo(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabNf", "AgeNacPet.campos", "cod")) return Resultado::Adiado;
  c.Declarar(TextoDic("tabNf"), {},
             {EscreverIni("AgeNacPet.campos", "cod", "integer*"), EscreverIni("AgeNacPet.campos", "des", "character(60)"),
              EscreverIni("AgeNacPet.campos", "ativo", "integer"), EscreverIni("AgeNacPet.displaylabel", "Cod", "Cód."),
              EscreverIni("AgeNacPet.displaylabel", "des", "Descrição"), EscreverIni("AgeNacPet.indices", "Cod", "1"),
              EscreverIni("tabelas", "AgeNacPet", "Agência Nacional do Petroleo")});
  c.ConferirTabela(QStringLiteral("AgeNacPet"));
  if (const auto& carregar = CarregadoresReferenciaAtuais().CodigosAnp) carregar();
  return Resultado::Feito;
}

Resultado OrdemDre(ContextoCorretivas& c) {
  return DeclararEConferir(c, "tabfin", "PlaCon", {EscreverIni("PlaCon.campos", "CodOrdDre", "integer")});
}

Resultado AvalistaConta(ContextoCorretivas& c) {
  if (!FaltaNaParte(c, "tabfin", "cc.campos", "razsocava")) return Resultado::Adiado;
  return c.Declarar(TextoDic("tabfin"), {TextoDic("cc")},
                    {EscreverIni("cc.campos", "razsocava", "character(60)"),
                     EscreverIni("cc.campos", "endava", "character(30)"),
                     EscreverIni("cc.campos", "fonava", "character(15)"),
                     EscreverIni("cc.campos", "cgcava", "character(20)")});
}

Resultado LinhasDre(ContextoCorretivas& c) {
  return c.Declarar(
      TextoDic("TabFin"), {TextoDic("PlaCon")},
      {ApagarSecaoIni("DemResExe.campos"), ApagarSecaoIni("CabImpDre"), ApagarChaveIni("tabelas", "CabImpDre"),
       EscreverIni("DemResExe.campos", "Cod", "autoinc*"), EscreverIni("DemResExe.campos", "DemResExe", "character(30)"),
       EscreverIni("DemResExe.campos", "Ord", "integer"), EscreverIni("DemResExe.campos", "Cal", "character(30)"),
       EscreverIni("DemResExe.indices", "Cod", "1"), EscreverIni("DemResExe.indices", "DemResExe", "1"),
       EscreverIni("DemResExe.displaylabel", "Cod", "Código"), EscreverIni("DemResExe.displaylabel", "DemResExe", "DRE"),
       EscreverIni("DemResExe.displaylabel", "Ord", "Ordem"), EscreverIni("DemResExe.displaylabel", "Cal", "Cálculo"),
       EscreverIni("PlaCon.campos", "CodDemResExe", "integer"),
       EscreverIni("PlaCon.relacionamentos", "DemResExe", "DemResExe.Cod=PlaCon.CodDemResExe"),
       EscreverIni("tabelas", "DemResExe", "DRE|Tipos1")});
}

// The guide-form number widened: in the guides' part in any case, in the
// dictionary where the customers carry it.
Resultado TamanhoFichaGuia(ContextoCorretivas& c) {
  const char* tipo = "character(14)";
  c.Declarar(TextoDic("tabgui"), {},
             {EscreverIni("cliente.campos", "NumFicGui", tipo, SoParte), EscreverIni("pedsai.campos", "NumFicGui", tipo, SoParte)}, false);
  if (c.Tabelas().Ler(QStringLiteral("cliente.campos"), QStringLiteral("NumFicGui")).isEmpty()) return Resultado::Feito;
  bool mudou = c.Tabelas().Escrever(QStringLiteral("cliente.campos"), QStringLiteral("NumFicGui"), TextoDic(tipo));
  if (c.Declarada(QStringLiteral("pedsai")))
    mudou = c.Tabelas().Escrever(QStringLiteral("pedsai.campos"), QStringLiteral("NumFicGui"), TextoDic(tipo)) || mudou;
  if (mudou) c.ConferidoZero();
  return Resultado::Feito;
}

Resultado IndicesCliente(ContextoCorretivas& c) {
  return c.Declarar(TextoDic("tabfin"), {TextoDic("cliente")},
                    {EscreverIni("cliente.indices", "Cod", "2"), EscreverIni("cliente.indices", "Fan", "2"),
                     EscreverIni("cliente.indices", "Raz", "2")},
                    false);
}

Resultado DescontoPed(ContextoCorretivas& c) {
  if (c.TemColuna(QStringLiteral("Ped"), QStringLiteral("Valdes"))) return Resultado::Adiado;
  return c.Declarar(TextoDic("tabVen"), {TextoDic("Ped")},
                    {EscreverIni("Ped.Campos", "ValDes", "numeric"), EscreverIni("Ped.DisplayLabel", "ValDes", "Vlr Desconto")});
}

Resultado PesoVolumeObrigatorio(ContextoCorretivas& c) {
  return c.Declarar(TextoDic("tabNF"), {},
                    {EscreverIni("PesVolObr.campos", "Cod", "autoinc*"),
                     EscreverIni("PesVolObr.campos", "CodEst", "character(2)"),
                     EscreverIni("PesVolObr.campos", "Obr", "integer"), EscreverIni("PesVolObr.displaylabel", "Cod", "Código"),
                     EscreverIni("PesVolObr.displaylabel", "CodEst", "Código Estado"),
                     EscreverIni("PesVolObr.displaylabel", "Obr", "Obrigatório"),
                     EscreverIni("PesVolObr.indices", "Cod", "1"),
                     EscreverIni("tabelas", "PesVolObr", "Peso e Volume Obrigátorio")});
}

Resultado HoraOrcamento(ContextoCorretivas& c) {
  return c.Declarar(TextoDic("tabVen"), {TextoDic("Orc")},
                    {EscreverIni("Orc.Campos", "Hor", "time"), EscreverIni("Orc.Displaylabel", "Hor", "Hora")});
}

Resultado ConferirDicionario(ContextoCorretivas& c) {
  c.ConferirDicionario();
  return Resultado::Feito;
}
