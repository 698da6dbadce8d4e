object Q25_02: TQ25_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D5 - Deductions - Other Work Related Deductions'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 165
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 56
    Text.Strings = (
      '<T1>Enter details of the Financial Institutions Duty (FID), government<.>'
      '<T1>duty tax (GDT) and debits tax deductions that you can claim as a<.>'
      '<T1>deduction in the table below:<.>')
  end
  object XGrid1: TXGrid
    Tag = 452
    Left = 8
    Top = 70
    Width = 450
    Height = 130
    ColCount = 2
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      300
      130)
    Display.Strings = (
      'Description'#13'(Not sent to the Corvath)|0|0|30|45201|F|F|0|||||-1|0|F|F|'
      'Amount'#13'Claimed|1|1|8|45202|F|F|2|F|0|0||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 200
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
end
