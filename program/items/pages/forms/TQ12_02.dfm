object Q12_02: TQ12_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '16 - Income - Net Farm Management Deposits or Withdrawals'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 740
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<T1>Enter the details and amounts of your deductible deposits and'
      'withdrawals that are assessable income you made from the Farm'
      'Management Deposits Scheme during 2000-2001 into the table below.<.>')
  end
  object XGrid1: TXGrid
    Tag = 433
    Left = 8
    Top = 76
    Width = 450
    Height = 190
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    ColWidths = (
      250
      90
      90)
    Display.Strings = (
      'Description'#13'(Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Amount'#13'Deposited|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|'
      'Amount'#13'Withdrawn|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|')
    OnSetEditText = XGrid1SetEditText
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 266
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end
