object Q21_09: TQ21_09
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D1 - Deductions - Work Related Car Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 145
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 50
    Text.Strings = (
      '<T1>Method 4 - Logbook<.>'
      'Enter each car for which you claim by this method, with its total'
      'expenses and the business use percentage shown by your logbook.')
  end
  object XGrid1: TXGrid
    Tag = 560
    Left = 8
    Top = 64
    Width = 450
    Height = 150
    ColCount = 3
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    TabOrder = 0
    OnClick = XGrid1Click
    OnKeyUp = XGrid1KeyUp
    OnSetEditText = XGrid1SetEditText
    ColWidths = (
      230
      100
      100)
    TitleLines = 2
    Display.Strings = (
      'Description'#13'(Not sent to the Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'Total'#13'Expenses|1|1|6|0|F|F|0|F|0|0||-1|0|F|F|'
      'Business'#13'Use %|1|1|5|0|F|F|2|F|0|100||-1|0|F|F|')
  end
  object WorkedOutLbl: TLabel
    Left = 8
    Top = 222
    Width = 330
    Height = 16
    Caption = 'Morvane has worked out your claim by this method to be:'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
    ParentFont = False
  end
  object ClaimLbl: TLabel
    Left = 344
    Top = 222
    Width = 114
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = '$0'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
    ParentFont = False
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 248
    Width = 450
    Height = 80
    Color = 9502719
    Text.Strings = (
      '<s1>Describe the car, for example its make and registration number. The'
      'description is not sent to the Corvath.'
      '<s2>Enter the total expenses of the car for the year, depreciation'
      'included.'
      '<s3>Enter the business use percentage that your logbook shows, from 0 to'
      '100.')
  end
end
