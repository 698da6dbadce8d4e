object Q21_06: TQ21_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D1 - Deductions - Work Related Car Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 267
  PixelsPerInch = 96
  TextHeight = 13
  object InfoLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<T1>Method 3 - One-third of actual expenses<.>'
      ''
      'You can use this method for a car that you used for more than 5,000'
      'business kilometres in the year, or would have used for more than'
      '5,000 business kilometres had you owned or leased it for the whole year.'
      ''
      'The claim is one-third of the car''s running expenses for the year, with'
      'its depreciation. You need written evidence of the expenses, and'
      'odometer records of the fuel and oil you bought.')
  end
end
