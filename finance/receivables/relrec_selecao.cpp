#include "finance/receivables/relrec_selecao.h"

#include <QStringList>
#include <memory>

#include "business/estorno_recebimento.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/validacao_datas.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"

namespace {

const QString kAbertaSelecao = QStringLiteral("não");

QString CampoSelecao(const TDataSet& ds, const char* nome) {
  return ds.FieldByName(QLatin1String(nome))->AsString().trimmed();
}

// "code   Fan" of the customer, as the refusal lists show it.
QString ClienteListaSelecao(int codigo) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select fan from cliente where cod = $1"), {codigo});
  return QString::number(codigo) + QStringLiteral("   ") + (r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString());
}

bool ClienteGeraRemessaSelecao(int codigo) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(podgerrem, 0) from cliente where cod = $1"), {codigo});
  return r.Linhas() > 0 && InteiroEm(r, 0, 0) == 1;
}

// The contract named by the row's document, when the document is a code.
std::unique_ptr<Consulta> ContratoSelecao(const QString& doc) {
  bool ok = false;
  const int codigo = doc.toInt(&ok);
  if (!ok) return nullptr;
  auto q = std::make_unique<Consulta>();
  q->SetConnection(Conexao);
  q->SQL << QStringLiteral("select * from contrato where cod = :cod");
  q->SetParam(QStringLiteral("cod"), codigo);
  q->Open();
  if (q->IsEmpty()) return nullptr;
  return q;
}

void AcrescentarUmaVez(QStringList& lista, const QString& item) {
  if (!lista.contains(item)) lista << item;
}

// One walk of the marked rows for a hand-over.
class SelecionadorRelRec {
public:
  SelecionadorRelRec(TDataSet& cdLis, const QString& quem) : ds_(cdLis), remessa_(quem == QLatin1String("Remessa")) {
    const tRegCliCad& empresa = RegCli.Cadastro[EmpresaAtual];
    comChave_ = empresa.Imobiliaria || empresa.Loteamento;
    verReajuste_ = empresa.Loteamento && !empresa.Imobiliaria &&
                   !(empresa.Imobiliario() &&
                     VerificarPermissao(QStringLiteral("ImpBolSemVerMesBas"), QStringLiteral("CadRec")));
  }

  // Weighs the current (open) row: whether its code joined the list.  For a
  // real-estate or allotment company its category is noted, an unreadjusted
  // contract keeps it out and, for a remittance, a customer marked to
  // generate none stops every later row.
  bool Avaliar() {
    const QString cod = CampoSelecao(ds_, "Cod");
    if (!comChave_) {
      codigos_ << cod;
      return true;
    }
    const QString cat = CampoSelecao(ds_, "CodCat");
    if (!categorias_.contains(cat)) categorias_ << cat;
    if (!Aceita()) return false;
    if (remessa_) {
      const int cliente = ds_.FieldByName(QStringLiteral("CodCli"))->AsInteger();
      if (!ClienteGeraRemessaSelecao(cliente)) {
        AcrescentarUmaVez(naoGeram_, ClienteListaSelecao(cliente));
        bloqueou_ = true;
      }
    }
    if (bloqueou_) return false;
    codigos_ << cod;
    return true;
  }

  // A received marked row of a real-estate company names its customer.
  void AnotarPaga() {
    if (comChave_) AcrescentarUmaVez(pagas_, ClienteListaSelecao(ds_.FieldByName(QStringLiteral("CodCli"))->AsInteger()));
  }

  // The refusals of a remittance, told; true when one was.
  bool Recusou(const QString& quem) const {
    if (!remessa_) return false;
    const QString titulo = QStringLiteral("Não pode gerar ") + quem;
    if (!naoGeram_.isEmpty()) {
      ExibirMensagem(titulo,
                     QStringLiteral("Os Clientes abaixo estão marcados para não gerar remessa no seu cadastro||") +
                         Ordenada(naoGeram_),
                     1, 1);
      return true;
    }
    if (!pagas_.isEmpty()) {
      ExibirMensagem(titulo, QStringLiteral("Os Clientes abaixo estão com as contas pagas selecionadas||") + Ordenada(pagas_),
                     1, 1);
      return true;
    }
    return false;
  }

  const QStringList& Codigos() const { return codigos_; }
  QString Categorias() const { return categorias_.join(u','); }

private:
  // The readjustment check of an allotment company's contract.
  bool Aceita() const {
    if (!verReajuste_) return true;
    const std::unique_ptr<Consulta> contrato = ContratoSelecao(CampoSelecao(ds_, "Doc"));
    if (!contrato || contrato->FieldByName(QStringLiteral("MesBas"))->AsInteger() < 1) return true;
    return VerificarReajuste(contrato.get(), ds_.FieldByName(QStringLiteral("DatVen"))->AsDate());
  }
  static QString Ordenada(QStringList l) {
    l.sort();
    return l.join(u'|');
  }

  TDataSet& ds_;
  bool remessa_;
  bool comChave_ = false;
  bool verReajuste_ = false;
  bool bloqueou_ = false;
  QStringList codigos_, naoGeram_, pagas_, categorias_;
};

void AvisarCategoriasSelecao(const QString& categorias) {
  if (!categorias.contains(u',')) return;
  ExibirMensagem(QStringLiteral("Atenção!"),
                 QStringLiteral("Entre as contas selecionadas, existem algumas com categorias diferentes. Seu usuário "
                                "está  configurado para sugerir automaticamente a conta corrente da categoria das "
                                "contas. Portanto, o sistema não irá sugerir a conta corrente da categoria e sim a "
                                "última que foi utilizada por você. Antes de gerar os boletos, confirme as informações."),
                 4, 1);
}

}  // namespace

PercursoRelRec::PercursoRelRec(TDataSet& ds) : ds_(ds), linha_(ds.RecNo()) { ds_.DisableControls(); }

PercursoRelRec::~PercursoRelRec() {
  try {
    if (linha_ > 0 && ds_.RecNo() != linha_) ds_.SetRecNo(linha_);
  } catch (...) {
    // The walk's own error is the one that matters.
  }
  ds_.EnableControls();
}

void MarcarLinhaRelRec(TDataSet& cdLis, bool marcada) {
  cdLis.Edit();
  cdLis.FieldByName(QStringLiteral("Sel"))->SetAsBoolean(marcada);
  cdLis.Post();
}

SelecaoRelRec SelecionarParcelasRelRec(TDataSet& cdLis, const QString& quem) {
  SelecaoRelRec r;
  if (!cdLis.Active() || cdLis.IsEmpty()) return r;
  SelecionadorRelRec s(cdLis, quem);
  {
    PercursoRelRec percurso(cdLis);
    for (cdLis.First(); !cdLis.Eof(); cdLis.Next()) {
      if (!cdLis.FieldByName(QStringLiteral("Sel"))->AsBoolean()) continue;
      const QString pag = CampoSelecao(cdLis, "Pag");
      if (pag == kAbertaSelecao)
        s.Avaliar();
      else if (pag == QLatin1String("sim"))
        s.AnotarPaga();
    }
  }
  if (s.Recusou(quem)) return r;
  if (s.Codigos().isEmpty() && CampoSelecao(cdLis, "Pag") == kAbertaSelecao) {
    MarcarLinhaRelRec(cdLis, true);
    if (!s.Avaliar()) MarcarLinhaRelRec(cdLis, false);
  }
  r.conCodCat = s.Categorias();
  if (VerificarPermissao(QStringLiteral("PuxAutConCorCat"), QStringLiteral("CadRec"))) AvisarCategoriasSelecao(r.conCodCat);
  for (const QString& c : s.Codigos()) r.codigos += c + QLatin1Char('|');
  return r;
}

bool TesteRegistroRelRec::Testar(const TDataSet& cdLis) {
  if (CampoSelecao(cdLis, "Pag") != kAbertaSelecao) {
    ExibirMensagem(QStringLiteral("Não pode continuar"), QStringLiteral("Existem contas já recebidas"), 1, 1);
    return false;
  }
  if (vCobIni) {
    if (cdLis.FieldByName(QStringLiteral("DatVen"))->AsDate() <= hoje) return true;
    ExibirMensagem(QStringLiteral("Não pode continuar"),
                   QStringLiteral("Só é possível registrar o histórico de parcelas vencidas"), 1, 1);
    return false;
  }
  const int conta = cdLis.FieldByName(QStringLiteral("CodRec"))->AsInteger();
  if (verificarPlano &&
      InteiroEm(ExecutarMeu(QStringLiteral("select count(*) from movplaco where codmov = $1 and tipmov = 3"), {conta}),
                0, 0) == 0) {
    ExibirMensagem(QStringLiteral("Falta Plano de Contas"),
                   QStringLiteral("A Conta: ") + QString::number(conta) +
                       QStringLiteral(" está sem Plano de Contas. Não é possível baixar a conta."),
                   1, 1);
    return false;
  }
  if (!imobiliario) return true;
  const int cliente = cdLis.FieldByName(QStringLiteral("CodCli"))->AsInteger();
  if (cliente == vCodCli) return true;
  vCodCli = cliente;
  if (TemCheDev) return true;
  TemCheDev = VerificarChequesDevolvidos(QString::number(conta), CampoSelecao(cdLis, "Cli"));
  return !(TemCheDev && !VerificarPermissao(QStringLiteral("RecMesCliCheDev"), QStringLiteral("CadRec")));
}

std::optional<QString> ColetarMarcadasRelRec(TDataSet& cdLis, const std::function<bool()>& teste) {
  if (!cdLis.Active() || cdLis.IsEmpty()) return QString();
  QStringList codigos;
  PercursoRelRec percurso(cdLis);
  for (cdLis.First(); !cdLis.Eof(); cdLis.Next()) {
    if (!cdLis.FieldByName(QStringLiteral("Sel"))->AsBoolean()) continue;
    if (teste && !teste()) return std::nullopt;
    codigos << CampoSelecao(cdLis, "Cod");
  }
  return codigos.join(u'|');
}
