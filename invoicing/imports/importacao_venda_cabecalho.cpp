// The header of an imported note: the last-note guard, the number, the
// received note's check, the new row and the movement line's values.
#include <QRegularExpression>

#include "business/impostos_item.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/valor_campo.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "invoicing/form/numeracao_nota.h"
#include "invoicing/form/veiculo_nota.h"
#include "invoicing/imports/importacao_nota_venda.h"
#include "nfe/model/codigo_numerico.h"

namespace {
Decimal DecimalImportado(const LinhaRespostaVenda& l, const char* nome) {
  return LerValorCampo(l.Valor(QLatin1String(nome)).trimmed()).value_or(Decimal());
}

QVariant DataImportada(const QString& texto) {
  const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? QVariant(d) : QVariant();
}

QVariant TextoOuNulo(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }
}  // namespace

// Own notes: an unprinted last note of the same sequence stops the import
// unless the user may ignore it.  The older form offers to delete it when
// it is the note it stands on, and looks again.
void ImportacaoNotaVenda::GuardaUltimaNota() {
  if (f_.ProTer == QLatin1String("T")) return;
  SequenciaNota s{f_.ProTer, f_.vModNotFis, f_.vSerNotFis, cnpjEmi_};
  const auto naoImpressa = [&s] {
    const UltimaNota u = LerUltimaNota(s);
    return u.existe && u.cod != 0 && u.imp != 1 ? u.cod : 0;
  };
  const int numero = naoImpressa();
  if (!numero || VerificarPermissao(QStringLiteral("IgnUltNaoImp"), QStringLiteral("CadNotFis"))) return;
  const QString texto = QStringLiteral("Erro ao gerar Nota Fiscal.|Última nota não impressa");
  if (!f_.antiga || !f_.excluirUltimaNaoImpressa) Recusar(texto);
  if (ExibirMensagem(QStringLiteral("Última nota não impressa"),
                     QStringLiteral("A nota ") + QString::number(numero) +
                         QStringLiteral(" ainda não foi impressa.|Deseja excluí-la para gerar a nova nota?"),
                     2, 2) != 1)
    Recusar(texto);
  if (!f_.excluirUltimaNaoImpressa(numero) || naoImpressa()) Recusar(texto);
}

void ImportacaoNotaVenda::Numerar() {
  if (f_.ProTer == QLatin1String("T")) return;
  SequenciaNota s{f_.ProTer, f_.vModNotFis, f_.vSerNotFis, cnpjEmi_};
  const int ultimo =
      LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("NotaFiscal"), QStringLiteral("UltimoCodigo"),
                  QStringLiteral("0"))
          .trimmed()
          .toInt();
  numero_ = NumerarNota(s, ultimo + 1);
}

void ImportacaoNotaVenda::NotaRecebida() {
  LerLinha();
  const LinhaRespostaVenda* l = Atual();
  numNot_ = l ? l->Valor(QStringLiteral("NumNot")).trimmed() : QString();
  if (numNot_.isEmpty())
    Recusar(QStringLiteral("Erro ao gerar Nota Fiscal.|Não foi informado o número da nota fiscal na compra."));
  datRec_ = l->Valor(QStringLiteral("Dat"));
  rom_ = l->Valor(QStringLiteral("Cod")).trimmed();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select 1 from notfis where proter = 'T' and cod = $1 and codcli = $2 and ($3 = '' or mod = $3)"),
      {numNot_.toInt(), parte_.cod, f_.vModNotFis});
  if (r.Linhas() > 0)
    RecusarComCaixa(QStringLiteral("Erro ao Importar"), QStringLiteral("Nota ") + numNot_ +
                                                            QStringLiteral(" já foi importada.") +
                                                            QStringLiteral("|Exclua a nota e importe novamente."));
  numero_ = numNot_.toInt();
}

void ImportacaoNotaVenda::InserirCabecalho() {
  const bool recebida = f_.ProTer == QLatin1String("T");
  QString ins = parte_.ins;
  QString cgcDigitos = parte_.cgc;
  cgcDigitos.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
  if (cgcDigitos.size() != 14) {
    ins = parte_.insProRur.isEmpty() ? QStringLiteral("ISENTO") : parte_.insProRur;
    static const QStringList semIsento{QStringLiteral("TO"), QStringLiteral("GO"), QStringLiteral("RO")};
    if (semIsento.contains(cidade_.uf.trimmed().toUpper())) ins.clear();
  }
  const QString cep = parte_.cepEmBranco ? QStringLiteral("00000-000") : parte_.cep;
  obs_ = LerTabelaConfig(QStringLiteral("ObsNotFis"), QString());
  if (RegCli.Cadastro[EmpresaAtual].Mecanica) obs_ = CarregarDadosVeiculo(codPed_, obs_);
  QVariant fin;
  if (ExisteColuna(QStringLiteral("cfo"), QStringLiteral("finnotfis"))) {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select finnotfis from cfo where trim(cfo) = $1 limit 1"), {codCfo_});
    if (r.Linhas() > 0 && !r.Nulo(0, 0)) fin = TextoEm(r, 0, 0);
  }
  ent_ = recebida || f_.ImpNotEnt ? 1 : 0;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral(
          "insert into notfis (cod, clifor, proter, mod, ser, cfop, natope, datsai, horsai, datemi, rom, codcli, "
          "razsoc, cgc, rua, fon, cep, bai, codtipclifat, obs, cgcemi, cid, uf, codpai, pai, fin, sitfre, imp, can, "
          "insest, ent, codnumchaace) values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, "
          "$17, $18, $19::integer, $20, $21, $22, $23, $24, $25, $26::integer, 0, 0, 0, $27, $28, $29) returning c"),
      {numero_, impSai_ ? QStringLiteral("C") : QStringLiteral("F"), f_.ProTer, f_.vModNotFis, f_.vSerNotFis, codCfo_,
       natOpe_, DataImportada(datSai_), horSai_.left(5),
       recebida ? DataImportada(datRec_) : QVariant(Relogio::Hoje()), TextoOuNulo(rom_), parte_.cod, parte_.raz,
       parte_.cgc, parte_.rua, parte_.fon, cep, parte_.bai.isEmpty() ? QStringLiteral("CENTRO.") : parte_.bai,
       TextoOuNulo(parte_.codTipCliFat), obs_, cnpjEmi_, cidade_.cid, cidade_.uf, cidade_.codPai, pais_.pai,
       fin, ins, ent_,
       QStringLiteral("%1").arg(GerarCodigoNumerico(numero_), 8, 10, QLatin1Char('0'))});
  c_ = InteiroEm(r, 0, 0);
}

// The movement line: its kind, its "already invoiced" mark and the note's
// values.
void ImportacaoNotaVenda::LinhaMovimento() {
  const QString titulo = QStringLiteral("Não pode Importar");
  if (impSai_ && !AtualE({"PEDSAI", "TRANSFER", "REQMAT"}))
    RecusarComCaixa(titulo, QStringLiteral("Terceira linha do arquivo tem que ser comando PedSai ou Transfer"));
  if (!impSai_ && !AtualE({"PEDENT", "DEVCOM"}))
    RecusarComCaixa(titulo, QStringLiteral("Terceira linha do arquivo tem que ser comando PenDent ou DevCom"));
  const LinhaRespostaVenda& l = *Atual();
  if (l.itens.size() == 1 && l.itens[0].first.trimmed() == QLatin1String("NOTA IMPRESSA") && l.itens[0].second.isEmpty())
    RecusarComCaixa(QStringLiteral("Não pode importar"),
                    QStringLiteral("Venda com nota já emitida.|Para gerar nova nota acesse a tela de venda e clique em "
                                   " Movimento > gerar novo documento fiscal.|Após importe novamente"));
  if (!codPed_.contains(u',') || l.chave == QLatin1String("PEDSAI")) ValoresMovimento(l);
  if (l.Valor(QStringLiteral("EntSai")).trimmed() == QLatin1String("E") || codPed_.startsWith(u'#')) ent_ = 1;
}

void ImportacaoNotaVenda::ValoresMovimento(const LinhaRespostaVenda& l) {
  if (l.chave == QLatin1String("PEDENT") && !codPed_.contains(u',')) {
    valBru_ = DecimalImportado(l, "ValBru");
    valDes_ = DecimalImportado(l, "ValDes");
    valFre_ = DecimalImportado(l, "ValFre");
    valLiq_ = valBru_ - valDes_ + valFre_;
    return;
  }
  valBru_ = DecimalImportado(l, codPed_.contains(u'@') ? "ValLiq" : "ValBru");
  valLiq_ = DecimalImportado(l, "ValLiq");
  const Decimal d = valBru_ - valLiq_;
  if (d >= Decimal()) valDes_ = d;
  else valOut_ = -d;
}

void ImportacaoNotaVenda::GravarCabecalho() {
  ExecutarMeu(QStringLiteral("update notfis set valbru = $2, valliq = $3, valdes = $4, valout = $5, valfre = $6, "
                             "valseg = $7, valcom = $8, ent = $9, sitfre = $10::smallint, obs = $11, tra = $12, "
                             "endtra = $13, cgctra = $14, insesttra = $15, cidtra = $16, uftra = $17 where c = $1"),
              {c_, valBru_.TextoSimples(), valLiq_.TextoSimples(), valDes_.TextoSimples(), valOut_.TextoSimples(),
               valFre_.TextoSimples(), valSeg_.TextoSimples(), valCom_.TextoSimples(), ent_,
               sitFre_.trimmed().isEmpty() ? QVariant() : QVariant(sitFre_.trimmed()), obs_, TextoOuNulo(tra_),
               TextoOuNulo(endTra_), TextoOuNulo(cgcTra_), TextoOuNulo(insEstTra_), TextoOuNulo(cidTra_),
               TextoOuNulo(ufTra_)});
  Tabela nota;
  nota.SetConnection(Conexao);
  nota.SetTableName(QStringLiteral("notfis"));
  nota.SetFilter(QStringLiteral("c = %1").arg(c_));
  nota.SetFiltered(true);
  nota.Open();
  SomarImpostosNota(*itens_, nota);
}
