object Q10_08: TQ10_08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '12 - Income - Partnerships and Trusts'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 1
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 70
    Text.Strings = (
      '<S12;T1>Item 12 - Partnerships and trusts<.>'
      ''
      'Enter each trust that needs a schedule of additional information: the'
      'trust''s name, your situation, your share of its income and the credits.')
  end
  object XGrid1: TXGrid
    Tag = 410
    Left = 8
    Top = 82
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
    TitleLines = 2
    OnClick = XGrid1Click
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      160
      130
      70
      80)
    Display.Strings = (
      'Name of Trust'#13'(Sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Situation|0|0|30|0|F|T|0||||3|1|3|Non-resident trust|Legal disability|Non-resident|F|F|'
      'Share of'#13'Income|1|1|8|0|F|F|0|F||||-1|0|F|F|'
      'Credits|1|1|8|0|F|F|2|F||||-1|0|F|F|')
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 232
    Width = 452
    Height = 22
    XGrid = XGrid1
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 262
    Width = 450
    Height = 89
    Color = 9502719
    Text.Strings = (
      '<s1>Enter the name of the trust. The name is sent to the Corvath.'
      '<s2>Choose your situation: the trust is a non-resident trust, you are under'
      'a legal disability, or you are a non-resident.'
      '<s3>Enter your share of the income of the trust.'
      '<s4>Enter your share of the credits of the trust.')
  end
end
