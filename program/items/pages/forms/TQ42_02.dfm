object Q42_02: TQ42_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T8 - Tax Offsets - Parent, Spouse''s Parent or Invalid Relative'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 64
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 120
    Text.Strings = (
      '<S12;T1>Your dependants<.>'
      ''
      '<T1>Enter the details for each of your dependants:<.>'
      '- the type: P for a parent or your spouse''s parent, I for an invalid'
      'relative;'
      '- the dependant''s separate net income (SNI);'
      '- the number of days you maintained the dependant when not the whole'
      'year.')
  end
  object XGrid1: TXGrid
    Tag = 480
    Left = 8
    Top = 135
    Width = 450
    Height = 190
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 8
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    TitleLines = 2
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      200
      50
      90
      90)
    Display.Strings = (
      'Name of Dependant'#13'(Not sent to the Corvath)|0|0|30|1780|F|F|0|||||-1|0|F|F|'
      'Type|0|0|1|1781|F|F|1|P,I||||-1|0|F|F|'
      'SNI|1|1|8|1782|F|F|0|F||||-1|0|F|F|'
      'Number of days|1|1|3|1783|F|F|0|F|0|365||-1|0|F|F|')
  end
end
