object QPSI_11: TQPSI_11
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '13 - Income - Personal Services Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 515
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 45
    Text.Strings = (
      '<T1>Payment summaries<.>'
      'Enter the details of each payment summary you received for personal'
      'services income.')
  end
  object XGrid1: TXGrid
    Tag = 466
    Left = 8
    Top = 61
    Width = 450
    Height = 150
    ColCount = 5
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    ColWidths = (
      140
      130
      57
      80
      90)
    Display.Strings = (
      'Payer''s ABN'#13'(Sent to the Corvath)|0|3|11|0|F|F|0|||||-1|0|F|F|'
      'Payer''s name|0|0|38|0|F|F|0|||||-1|0|F|F|'
      'Type of payment|0|0|1|0|F|T|0||||3|1|3|V - Voluntary agreement|S - Labour hire or other specified payments|N - Withholding where ABN not quoted|F|F|'
      'Gross payment|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|'
      'Tax withheld|1|1|11|0|F|F|2|F|0|99999999||-1|0|F|F|')
    OnClick = XGrid1Click
    OnSetEditText = XGrid1SetEditText
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 211
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object YellowBoxLbl: TTextLbl
    Left = 8
    Top = 241
    Width = 450
    Height = 80
    Color = 9502719
    Text.Strings = (
      '<s1>The Australian Business Number of the payer, as shown on the payment'
      'summary.'
      '<s2>The name of the payer, as shown on the payment summary.'
      '<s3>The type of payment: V for a voluntary agreement, S for labour'
      'hire or other specified payments, N where tax was withheld because'
      'you did not quote your ABN.'
      '<s4>The gross payment shown on the payment summary, in whole dollars.'
      '<s5>The tax withheld shown on the payment summary, in dollars and cents.')
  end
end
