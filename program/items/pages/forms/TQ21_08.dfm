object Q21_08: TQ21_08
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D1 - Deductions - Work Related Car Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 268
  PixelsPerInch = 96
  TextHeight = 13
  object InfoLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 200
    Text.Strings = (
      '<T1>Method 4 - Logbook<.>'
      ''
      'The claim is the business use percentage of the car''s expenses for'
      'the year, with its depreciation. The percentage comes from a logbook'
      'kept for at least 12 continuous weeks, and the odometer readings of'
      'the car at the start and the end of the year.'
      ''
      'You need written evidence of the expenses, the logbook and the'
      'odometer records.')
  end
end
