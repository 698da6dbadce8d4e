object Q40_01: TQ40_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T7 - Tax Offsets - Medical Expenses over $1,250'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 47
  OnCreate = ChildFormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 56
    Text.Strings = (
      'You have indicated that you may be eligible for a 20% tax offset on'
      'net medical expenses over $1,250.'
      '<y8><T1>Enter details of your allowable medical expenses in the table below:<.>')
  end
  object XGrid1: TXGrid
    Tag = 500
    Left = 8
    Top = 64
    Width = 450
    Height = 150
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 0
    OnClick = XGrid1Click
    OnKeyUp = XGrid1KeyUp
    OnSetEditText = XGrid1SetEditText
    OnRowsChanged = XGrid1RowsChanged
    ColWidths = (
      200
      75
      75
      75)
    TitleLines = 2
    Display.Strings = (
      'Description (Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Gross amount|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|'
      'Refundable amount|1|1|8|0|F|F|0|F|0|99999999||-1|0|F|F|'
      'Net Medical Expense|1|1|8|0|T|F|0|T|0|0||-1|0|F|F|')
    ShowColHints = False
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 214
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object ResultLbl: TTextLbl
    Left = 8
    Top = 246
    Width = 450
    Height = 20
    Text.Strings = (
      '<AL;T1>Morvane has worked out your tax offset to be:<.><X330>$<AR;X440;V221>')
    OnScreenTag = TextLbl1ScreenTag
  end
  object TextCol0: TTextLbl
    Left = 8
    Top = 276
    Width = 450
    Height = 60
    Text.Strings = (
      'Describe each medical expense, for example the doctor, dentist,'
      'hospital or chemist. The description is not sent to the Corvath.')
  end
  object TextCol1: TTextLbl
    Left = 8
    Top = 276
    Width = 450
    Height = 60
    Visible = False
    Text.Strings = (
      'Enter the amount of the medical expense before any refund from'
      'Medicare or a private health fund.')
  end
  object TextCol2: TTextLbl
    Left = 8
    Top = 276
    Width = 450
    Height = 60
    Visible = False
    Text.Strings = (
      'Enter the amount that Medicare or a private health fund has refunded'
      'to you, or will refund to you, for the expense.')
  end
end
